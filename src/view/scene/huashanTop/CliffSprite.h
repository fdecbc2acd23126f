// The ladder's cliff: the players of the ladder list on pieces of rock, dragged up and down with the background
// following, and once a visit glided to its foot.
#pragma once

#include <vector>

#include "gpu/base/CSprite3D.h"
#include "view/scene/huashanTop/HuashanSubject.h"

class CliffItem;
class CImage3D;

// The container of the pieces, which the finger drags.
class CliffCSprite3D : public CSprite3D {
 public:
  CliffCSprite3D() : CSprite3D(true) {}
};

class CliffSprite : public CSprite3D, public IObserver {
 public:
  static constexpr double kPieceHeight = 159, moveValue = 80;
  static constexpr auto kGlide = 500ms;

  CliffSprite();

  void initPanel();
  void update(const HuaShanTopData& data) override;
  void scrollBarMove();
  void setBackground(Ref<CImage3D> background) { bg_ = std::move(background); }

  // The y of each entry's piece; none for an empty entry among the first four.
  static std::vector<std::optional<double>> pieceTops(const std::vector<PlayerData>& entries);
  // The lowest reachable position, and the place a throw lands.
  static double lowest(double visible, double height) { return visible - height + moveValue; }
  static double throwTarget(double y, double visible, double height, double moved);
  static int playersIn(const std::vector<PlayerData>& entries);

  int moveBoo = -1;
  double contentY() const;

 private:
  void press(double pointerY);
  void move(double pointerY);
  void release();
  void clamp();
  void follow(bool up);
  void moveBottomSpr();
  double cliffHeight() const;

  Ref<CliffCSprite3D> cliff_;
  Ref<CImage3D> bg_;
  std::vector<PlayerData> entries_;
  double visible_ = 640;
  double pressY_ = 0, startY_ = 0, lastY_ = 0;
  bool dragging_ = false;
  UniqueHandle moves_, release_, glide_;
};
