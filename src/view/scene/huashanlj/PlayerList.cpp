/*
 * Builds a scrolled bracket of seats and matches, then refills it from each group's record. The
 * matches form a tree: match i of a stage is fed by matches 2i and 2i + 1 of the stage before, so
 * the stages are created in order. initItem has to run before update and the scroll methods,
 * because it creates the objects they work on.
 */
#include "view/scene/huashanlj/PlayerList.h"

#include "core/StageArea.h"
#include "platform/display/Graphics.h"
#include "ui/scroll/RVScrollBar.h"
#include "view/scene/huashanlj/BattleItem.h"
#include "view/scene/huashanlj/PlayerItem.h"

namespace huashanlj {
namespace {

struct Column {
  double leftX, rightFromEdge, firstY, pitch;
};
// Stage by stage: the left half's x, the right half's distance from the right edge, the first y and the pitch.
constexpr Column kColumns[] = {{225, 225, 73, 137}, {275, 270, 146, 274}, {325, 315, 292, 548}, {375, 360, 584, 0}};

}  // namespace

PlayerList::PlayerList() : RSprite(true) {}

// Seats 0 to 15 go down the left edge and 16 to 31 down the right, in pairs 136 apart with 63
// inside a pair. Seat 19 gives k = 3, so y = 17 + 136 + 63 = 216.
Point PlayerList::seatPlace(int n, double width, double plateWidth) {
  const int k = n < 16 ? n : n - 16;
  const double y = 17 + 136 * (k / 2) + 63 * (k % 2);
  return {n < 16 ? 0 : width - plateWidth, y};
}

// Match 5 of stage 1 has half = 4, so it is row 1 on the right: x = width - 270 and y = 146 + 274
// = 420.
Point PlayerList::matchPlace(int i, int j, double width) {
  const Column& column = kColumns[j];
  const int half = kMatches[j] / 2;
  const bool left = i < half;
  const int row = left ? i : i - half;
  return {left ? column.leftX : width - column.rightFromEdge, column.firstY + column.pitch * row};
}

void PlayerList::initItem() {
  const Size shown = StageArea::shown();
  content_ = make<RSprite>(true);
  content_->graphics().fillRect({0, 0, shown.width, kContentHeight}, 0, 0);
  scroller_ = addChild(make<RVScrollBar>(0, kTop, shown.width, shown.height - kTop, content_, true));
  for (int n = 0; n < kSeats; ++n) {
    const auto seat = content_->addChild(make<PlayerItem>(n));
    seat->setPosition(seatPlace(n, shown.width, seat->plateWidth()));
    seats_.push_back(seat);
  }
  for (int j = 0; j < static_cast<int>(kMatches.size()); ++j) {
    for (int i = 0; i < kMatches[j]; ++i) {
      const Weak<BattleItem> upper = j > 0 ? getBattleItem(2 * i, j - 1) : nullptr;
      const Weak<BattleItem> lower = j > 0 ? getBattleItem(2 * i + 1, j - 1) : nullptr;
      const auto match = make<BattleItem>(*this, i, j, upper, lower);
      match->setPosition(matchPlace(i, j, shown.width));
      // Inserted at the bottom, so the matches lie under the seats and later stages under earlier
      // ones.
      content_->addChildAt(match, 0);
      match->drawLine(BattleItem::kUndecided);
      matches_[j].push_back(match);
    }
  }
}

void PlayerList::update(const Value& record) {
  group = record["group"].toInt();
  for (const auto& seat : seats_) seat->update(record["fighter"]);
  for (const auto& stage : matches_) {
    for (const auto& match : stage) match->update(record["battle"]);
  }
  setOP_uid(record["op_uid"].toInt(), group);
}

void PlayerList::setRVY(double y) { scroller_->setDisplayObjectY(y); }

double PlayerList::getRVY() const { return content_->y(); }

Ref<PlayerItem> PlayerList::getPlayerItem(int uid) const {
  // Empty seats hold uid -1, so without this test a lookup of -1 would find one of them.
  if (uid <= 0) return nullptr;
  for (const auto& seat : seats_) {
    if (seat->uid == uid) return seat;
  }
  return nullptr;
}

Ref<BattleItem> PlayerList::getBattleItem(int i, int j) const {
  if (j < 0 || j >= static_cast<int>(matches_.size()) || i < 0 || i >= static_cast<int>(matches_[j].size())) {
    return nullptr;
  }
  return matches_[j][i];
}

void PlayerList::setChampion(int uid) {
  for (const auto& stage : matches_) {
    for (const auto& match : stage) match->Champion(uid);
  }
}

void PlayerList::setOP_uid(int uid, int group) {
  // Ignores a guess for a group other than the one shown; update sets group first, so its own call
  // passes.
  if (group != this->group) return;
  for (const auto& seat : seats_) seat->setOPID(uid);
}

}  // namespace huashanlj
