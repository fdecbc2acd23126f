// The inner-art graph: eleven balls joined by ten lines, which spring to the homes of the branch shown.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "ui/base/RSprite.h"
#include "view/scene/wulinyouxue/XinfaBranch.h"

class ItemBall;
class Line;

class XinfaList : public RSprite {
 public:
  static constexpr int kBalls = 11;
  using PositionTable = std::array<Point, kBalls>;
  using StudyHandler = std::function<void(ItemBall&)>;

  // The homes of the balls of branches 0, 1 and 2.
  static const PositionTable* positionTable(int branch);

  XinfaList(const PositionTable& table, StudyHandler onStudy);

  // A table of null is ignored.
  void updatePos(const PositionTable* table);
  // Ball k shows node k, for as many nodes as there are balls.
  void setDataList(const std::vector<XinfaNode>& nodes);
  // Empty outside 1 to 11.
  Ref<ItemBall> getItemBallByID(int id) const;

 private:
  void move();

  std::vector<Ref<ItemBall>> balls_;
  std::vector<Ref<Line>> lines_;
  const PositionTable* table_;
  StudyHandler onStudy_;
  bool held_ = false;
};
