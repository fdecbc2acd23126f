// The pagoda's tower: two recycled pages of floors with the player's figure over them, scrolled by dragging and glided
// to a floor on request. In secret-room mode it applies the pushed changes of the rooms' holders and runs the ticker of
// their awards.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/pagoda/InfoTowerFloor.h"

class PlayerHolder;
class Stairs;

class Tower : public RSprite {
 public:
  static constexpr double kFloorStep = 170;
  static constexpr double kDragShare = 0.3;
  static constexpr double kGlideShare = 0.1;

  Tower();

  double halfHeight() const;
  const TowerList& dataList() const { return list_; }
  // Resets the scroll, hands the list to both pages and starts or pauses the room ticker by the scene's mode.
  void setDataList(TowerList list);
  void moveUp(int floors = 4);
  void locatePlayerHolder(int floor, int baseFloor);
  void locateMyPos(int floor, bool isPvp = false);
  // Whether the view rests where `locateMyPos` would glide it and the figure stands on that floor: asking for it again
  // moves nothing.
  bool showsMyPos(int floor, bool isPvp = false) const;
  void locateToTower(int floor, int baseFloor);
  void moveOffsetY(double offset);
  void dispose() override;

  double totalMoved() const { return moved_; }
  bool atTop() const { return atTop_; }
  // The view starts at the foot of the tower, and a step down from there is undone.
  bool atBottom() const { return atBottom_ || moved_ <= 0; }
  const Stairs& page(int index) const { return index == 0 ? *page1_ : *page2_; }

 private:
  void moveBy(double step);
  void applyBounds();
  void stopAtEnds();
  void glideTo(double offset);
  // Where `locateToTower` glides the view for a floor counted from `baseFloor`.
  static double offsetOf(int floor, int baseFloor);
  int baseOf(bool isPvp) const;
  void pressed();
  void dragged();
  void dragStep();
  void released();
  void onRoomPush(const Value& content);

  Ref<RSprite> holder_;
  Ref<Stairs> page1_;
  Ref<Stairs> page2_;
  Ref<PlayerHolder> playerHolder_;
  TowerList list_;
  double moved_ = 0;
  std::pair<bool, bool> toldEnds_;  // At the top and at the bottom, as last said.
  double toGo_ = 0;
  double pressY_ = 0;
  double pointerY_ = 0;
  bool atTop_ = false;
  bool atBottom_ = false;
  bool isPvp_ = false;
  UniqueHandle glide_;
  UniqueHandle drag_;
  UniqueHandle stageMove_;
  UniqueHandle stageUp_;
};
