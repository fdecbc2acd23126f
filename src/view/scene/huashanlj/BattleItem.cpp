/*
 * Draws one battle of the tournament tree: its report button, the lines to the two places its
 * fighters come from, and an arrow for the final stage. update reads the result for stage j and
 * battle i, colours the lines and marks the loser in the player list. Champion then highlights the
 * winner's path; it has to follow update, which clears the highlight.
 */
#include "view/scene/huashanlj/BattleItem.h"

#include "core/Lan.h"
#include "platform/display/Graphics.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "view/scene/huashanlj/BattleShow.h"
#include "view/scene/huashanlj/HuaShanLJScene.h"
#include "view/scene/huashanlj/PlayerItem.h"
#include "view/scene/huashanlj/PlayerList.h"

namespace huashanlj {
namespace {

constexpr int kEmptySideText = 5000;
constexpr double kStart = 5, kReach = 55, kSeatOffset = 32;
constexpr double kThin = 3, kThick = 5;
constexpr int kTapTolerance = 30;

}  // namespace

// j must be 0 to 3. At stage 0 battles 0 to 7 are on the left, at stage 1 battles 0 to 3, and the
// single battle of stage 3 counts as left.
bool BattleItem::leftHalf(int i, int j) {
  static constexpr int kHalf[] = {8, 4, 2, 1};
  return i < kHalf[j];
}

BattleItem::BattleItem(PlayerList& list, int i, int j, Weak<BattleItem> upper, Weak<BattleItem> lower)
    : RSprite(true), i(i), j(j), isLeft(leftHalf(i, j)), list_(list), upper_(upper), lower_(lower) {
  HuaShanLJScene& scene = HuaShanLJScene::getInstance();
  lines_ = add<RSprite>();
  arrow_ = addChild(scene.getD("jiantou_2"));
  if (!isLeft) arrow_->setScaleX(-1);
  // Beside the button, pointing to the head column in the middle.
  arrow_->setPosition(isLeft ? 14 : -14, -arrow_->height() / 2);
  arrow_->setVisible(false);
  button_ = add<PBmpButton>(scene.sheet(), "战报0", [this] { report(); });
  button_->setPosition(-button_->width() / 2, -button_->height() / 2);
  button_->moveClickNum = kTapTolerance;
  button_->setEnabled(false);
  drawLine(kUndecided);
}

bool BattleItem::reportEnabled() const { return button_->enabled(); }
bool BattleItem::arrowShown() const { return arrow_->visible(); }

void BattleItem::update(const Value& battle) {
  // A null list is a group before its first stage: nothing fought, rather than the last group's results.
  showJT(false);
  champion_ = false;
  const int fought = battle.isContainer() ? static_cast<int>(battle.size()) : 0;
  // The list has one entry per stage fought, so with 2 entries stages 0 and 1 have results and
  // stage 2 is still open.
  if (fought <= j) {
    button_->setEnabled(false);
    return drawLine(kUndecided);
  }
  record_ = battle[j][i];
  button_->setEnabled(true);
  const bool leftWon = HuaShanLJScene::winBattle(record_);
  drawLine(leftWon ? kLeftWon : kRightWon);
  // The list may have no item for the loser's id.
  if (const auto loser = list_.getPlayerItem(record_[leftWon ? "right" : "left"].toInt())) loser->setShow(false);
}

void BattleItem::Champion(int uid) {
  // Battles that the champion did not take part in keep their plain lines.
  if (record_.isNull() || (record_["left"].toInt() != uid && record_["right"].toInt() != uid)) return;
  champion_ = true;
  drawLine(state_);
  if (j == 3) showJT(true);
}

void BattleItem::drawLine(LineState state) {
  state_ = state;
  const double out = isLeft ? -1 : 1;
  // Heights are relative to this item: a feeder at y 60 seen from y 100 gives -40. Without a
  // feeder the line ends 32 above or below, at the player's seat.
  const auto feederY = [&](const Weak<BattleItem>& feeder, double seatOffset) {
    const auto item = feeder.lock();
    return item ? item->y() - y() : seatOffset;
  };
  struct Line {
    double toY;
    bool won;
  };
  const Line lines[] = {{feederY(upper_, -kSeatOffset), state == kLeftWon},
                        {feederY(lower_, kSeatOffset), state == kRightWon}};
  Graphics& g = lines_->graphics();
  g.clear();
  for (const Line& line : lines) {
    const bool thick = line.won && champion_;
    // Undecided lines are both dark; after a result the loser's turns pale, and the winner's is
    // thick only on the champion's path.
    const uint32_t color = state == kUndecided || line.won ? (thick ? kChampion : kDark) : kPale;
    g.lineStyle(thick ? kThick : kThin, color);
    g.moveTo(out * kStart, 0).lineTo(out * kStart, line.toY).lineTo(out * kReach, line.toY);
  }
}

void BattleItem::showJT(bool on) { arrow_->setVisible(on); }

void BattleItem::report() {
  // A side without a positive id had no fighter, so there is a message instead of a battle to
  // show.
  if (record_["left"].toInt() <= 0 || record_["right"].toInt() <= 0) {
    RAlert::forceShow(Lan::t(kEmptySideText));
    return;
  }
  BattleShow::open(record_);
}

}  // namespace huashanlj
