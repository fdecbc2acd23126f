/*
 * Builds the graph as a chain of balls joined by lines and animates it frame by frame. updatePos()
 * only chooses a table of positions; the balls get their new homes in setDataList(), so the table
 * has to be chosen first. A press on any ball sets held_, which every step passes on to the balls,
 * and a study request bubbles up from a ball and leaves through onStudy_.
 */
#include "view/scene/wulinyouxue/XinfaList.h"

#include "platform/display/Stage.h"
#include "view/scene/wulinyouxue/ItemBall.h"
#include "view/scene/wulinyouxue/Line.h"
#include "view/scene/wulinyouxue/WulinYouxueScene.h"

namespace {

// Each table lists the homes in the order of the nodes, and lines join neighbouring entries, so
// swapping two points reroutes the lines.
constexpr XinfaList::PositionTable kTables[] = {
    {{{0, 0},
      {145, 60},
      {110, 215},
      {220, 280},
      {355, 230},
      {325, 65},
      {460, 25},
      {500, 185},
      {615, 290},
      {680, 125},
      {640, 0}}},
    {{{0, 290},
      {100, 160},
      {110, 0},
      {300, 20},
      {255, 150},
      {360, 260},
      {460, 120},
      {550, 230},
      {660, 150},
      {680, 20},
      {500, 0}}},
    {{{190, 135},
      {265, 25},
      {135, 0},
      {60, 120},
      {75, 260},
      {250, 285},
      {410, 245},
      {470, 105},
      {625, 135},
      {700, 280},
      {710, 80}}},
};

}  // namespace

const XinfaList::PositionTable* XinfaList::positionTable(int branch) {
  // A branch outside the tables gives null, which updatePos() takes as a reason to keep the
  // present table.
  return branch >= 0 && branch < std::ssize(kTables) ? &kTables[branch] : nullptr;
}

XinfaList::XinfaList(const PositionTable& table, StudyHandler onStudy)
    : RSprite(true), table_(&table), onStudy_(std::move(onStudy)) {
  // Added before the balls, so the lines are drawn beneath them.
  const auto lineLayer = add<RSprite>();
  for (int id = 1; id <= kBalls; ++id) balls_.push_back(add<ItemBall>(0, 0, id));
  for (int k = 0; k + 1 < kBalls; ++k) {
    const auto line = lineLayer->add<Line>(WulinYouxueScene::getInstance().getD("xinfa/line1"));
    line->moveTo(*balls_[k]);
    line->LineTo(*balls_[k + 1]);
    lines_.push_back(line);
  }
  on(ItemBall::ITEM_SELECTED, [this](Event& event) {
    // The request ends here; the ball that raised it is found as the event's target.
    event.stopPropagation();
    if (auto* ball = dynamic_cast<ItemBall*>(event.target); ball && onStudy_) onStudy_(*ball);
  });
  // A ball held still makes the others tremble; the graph's empty ground takes no press.
  for (const auto& ball : balls_) listen(ball, Mouse::kDown, [this] { held_ = true; });
  // Heard on the stage, so the trembling ends even when the pointer is let go away from the balls.
  listen(Stage::get(), Stage::kPointerReleased, [this] { held_ = false; });
  onFrame([this] { move(); });
}

void XinfaList::updatePos(const PositionTable* table) {
  if (table) table_ = table;
}

void XinfaList::setDataList(const std::vector<XinfaNode>& nodes) {
  // Nodes beyond the number of balls are left out, which also keeps the table index within its
  // range.
  const int bound = std::min<int>(std::ssize(nodes), kBalls);
  for (int k = 0; k < bound; ++k) {
    balls_[k]->setData(nodes[k]);
    // Only the home is set, not the position: new balls start at (0, 0) and spring out to their
    // places, and on a change of branch they travel from where they are.
    balls_[k]->resetPos((*table_)[k].x, (*table_)[k].y);
  }
  // A shorter branch hides the balls it has no node for, and the lines that lead to them.
  for (int k = 0; k < kBalls; ++k) balls_[k]->setVisible(k < bound);
  for (int k = 0; k < std::ssize(lines_); ++k) lines_[k]->setVisible(k + 1 < bound);
}

Ref<ItemBall> XinfaList::getItemBallByID(int id) const {
  // The id here is the ball's number in the chain, counted from 1, and not the id of the node it
  // shows.
  return id >= 1 && id <= std::ssize(balls_) ? balls_[id - 1] : nullptr;
}

void XinfaList::move() {
  // A dragged ball is stepped too: it skips the spring, but its lines still follow it.
  for (const auto& ball : balls_) ball->step(held_);
}
