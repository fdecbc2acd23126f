// A ball of the inner-art graph: one node of a branch, drawn learnt, next to learn or out of reach. It springs back
// to its home after a drag.
#pragma once

#include <optional>

#include "ui/base/RSprite.h"
#include "view/scene/wulinyouxue/XinfaBranch.h"

class Line;
class PMovieTeXiao;

class ItemBall : public RSprite {
 public:
  // Raised, bubbling, when the player asks to study the ball's node.
  static constexpr EventType<> ITEM_SELECTED{"item_selected", true};
  static constexpr double kSpring = 0.1;
  static constexpr double kFriction = 0.8;
  static constexpr int kLastBall = 11;

  explicit ItemBall(double x = 0, double y = 0, int id = 0);

  const std::optional<XinfaNode>& data() const { return data_; }
  void setData(XinfaNode node);
  void resetPos(double x, double y);
  // One frame of the spring; a resting ball trembles while the graph is held.
  void step(bool graphHeld);
  void updateLines();

  int id() const { return id_; }
  double initX() const { return initX_; }
  double initY() const { return initY_; }
  bool isDrag() const { return isDrag_; }
  double vx = 0;
  double vy = 0;

  Weak<Line> prveLine;
  Weak<Line> nextLine;

 private:
  void press();
  void release();

  int id_;
  double initX_;
  double initY_;
  bool isDrag_ = false;
  std::optional<XinfaNode> data_;
  Ref<Bitmap> circle_;
  Ref<Bitmap> light_;
  Ref<TextField> number_;
  Ref<PMovieTeXiao> glow_;
};
