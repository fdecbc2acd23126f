/*
 * Shows one of two faces in the middle of the bracket: the wait for the next stage, or the
 * champion. init() builds both hidden, and setChampion() chooses between them by the number of
 * stages fought in the record. While waiting, tick() runs every second, estimates the server's
 * time and from it sets the countdown and the guess button. Once the next stage's start has
 * passed, it asks the scene for a new record, which comes back through setChampion() and starts
 * the wait again or shows the champion.
 */
#include "view/scene/huashanlj/Head.h"

#include <cmath>

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/RAlert.h"
#include "ui/base/ClockOf.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/scene/huashanlj/BattleShow.h"
#include "view/scene/huashanlj/HuaShanLJScene.h"
#include "view/scene/huashanlj/PlayerItem.h"
#include "view/scene/huashanlj/PlayerList.h"

namespace huashanlj {
namespace {

constexpr int kEmptySideText = 5000;
// Indexed by the number of stages fought: 0 gives the first title, and 4 the final's.
constexpr const char* kStageTitles[] = {"场次-32强", "场次-16强", "场次-8强", "场次-半决赛", "场次-决赛"};
constexpr double kWidth = 200;
constexpr double kTitleY = 0, kBoxY = 60;
constexpr double kBustScale = 0.5;

}  // namespace

Head::Head() : RSprite(true) {}

void Head::init() {
  HuaShanLJScene& scene = HuaShanLJScene::getInstance();
  const auto frame = addChild(scene.getD("头像框"));
  frame->setPosition((kWidth - frame->width()) / 2, kBoxY);
  title_ = addChild(make<Bitmap>());
  PAlertObject::keepTitlesClearOf(*title_);

  waiting_ = add<RSprite>(true);
  const auto question = waiting_->addChild(scene.getD("问号头像"));
  question->setPosition((kWidth - question->width()) / 2, kBoxY + 10);
  countdown_ =
      waiting_->addLabel({0, kBoxY + 170}, "00:00:00",
                         {.color = 0xFFF1D4, .size = 26, .bold = true, .width = kWidth, .align = TextAlign::Center});
  guess_ =
      waiting_->addAt<PBmpButton>({}, scene.sheet(), "竞猜0", [] { HuaShanLJScene::getInstance().showGuess(true); });
  guess_->setPosition((kWidth - guess_->width()) / 2, kBoxY + 210);
  guess_->setEnabled(false);
  // Both faces stay hidden until setChampion() gets a complete record.
  waiting_->setVisible(false);

  champion_ = add<RSprite>(true);
  const auto backdrop = champion_->addChild(scene.getD("冠军背景"));
  backdrop->setPosition((kWidth - backdrop->width()) / 2, kBoxY);
  bust_ = champion_->addAt<PSwfBitmap>({}, "");
  bust_->setScale(kBustScale, kBustScale);
  championLabel_ = champion_->addChild(scene.getD("冠军"));
  // A notice over the bracket rests below the stage's name and the champion's plate, or hides them.
  PAlertObject::keepTitlesClearOf(*championLabel_);
  championLabel_->setPosition((kWidth - championLabel_->width()) / 2, kBoxY - 10);
  championName_ = champion_->addLabel({0, kBoxY + 200}, "",
                                      {.color = 0xFFEA00, .size = 22, .width = kWidth, .align = TextAlign::Center});
  const auto lv = champion_->addChild(scene.getD("场次玩家姓名LV"));
  lv->setPosition(kWidth / 2 - lv->width(), kBoxY + 232);
  championLevel_ = champion_->addAt<CBmpNumEasy>({kWidth / 2 + 4, kBoxY + 232}, 0, 0);
  const auto report = champion_->addAt<PBmpButton>({}, scene.sheet(), "战报0", [this] { finalReport(); });
  report->setPosition((kWidth - report->width()) / 2, kBoxY + 268);
  champion_->setVisible(false);
}

void Head::group(int stagesFought) {
  // With every stage fought there is none to announce, so the title is emptied; the check also
  // keeps the index inside kStageTitles.
  if (stagesFought >= HuaShanLJScene::kStages || stagesFought < 0) return title_->setBitmapData(nullptr);
  title_->setBitmapData(HuaShanLJScene::getInstance().getB(kStageTitles[stagesFought]));
  title_->setPosition((kWidth - title_->width()) / 2, kTitleY);
}

void Head::setChampion(const Value& record) {
  // An incomplete record leaves the face, the clock and the final as they were.
  if (!HuaShanLJScene::isComplete(record)) return;
  waiting_->setVisible(false);
  champion_->setVisible(false);
  const int fought = HuaShanLJScene::stagesFought(record);
  HuaShanLJScene& scene = HuaShanLJScene::getInstance();
  if (fought >= HuaShanLJScene::kStages) {
    champion_->setVisible(true);
    // The fifth stage's only match is the final; index 4 exists here because all stages are
    // fought.
    final_ = record["battle"][4][0];
    const bool leftWon = HuaShanLJScene::winBattle(final_);
    // With left -1 and right 7, winBattle() is false, so 7 is the winner and -1 the loser.
    const int winner = final_[leftWon ? "left" : "right"].toInt();
    const int loser = final_[leftWon ? "right" : "left"].toInt();
    for (const Value& fighter : record["fighter"]) {
      if (fighter["uid"].toInt() != winner) continue;
      bust_->update(concat("assets/images/npc/busts/", fighter["icon"].toInt()));
      bust_->setPosition(kWidth / 2 - 90, kBoxY + 10);
      championName_->setText(fighter["name"].toString());
      championLevel_->update(fighter["level"].toInt());
    }
    if (PlayerList* list = scene.player()) {
      list->setChampion(winner);
      // The loser may have no seat in the list, as with the uid of an empty side.
      if (const auto seat = list->getPlayerItem(loser)) seat->setShow(false);
    }
    // Nothing is left to count down to.
    ticks_.cancel();
    return;
  }
  waiting_->setVisible(true);
  nowTime_ = record["now_time"].toNumber();
  guessBegin_ = record["guess_begion_time"].toNumber();
  guessEnd_ = record["guess_end_time"].toNumber();
  // The number of stages fought is also the index of the next one: after two stages, time[2] is
  // the start to wait for.
  nextStart_ = record["time"][fought].toNumber();
  // Each group's stages start at times of their own: the clock counts for the group shown.
  ClockOf::declare(*countdown_, concat("group ", record["group"].toInt()));
  // Clears a final kept from an earlier record, so finalMatch() does not return it for this group.
  final_ = Value();
  refreshArmed_ = true;
  restartCountdown();
}

void Head::restartCountdown() {
  // Set before tick(), which measures from it. The direct call fills the countdown at once and not
  // a second later.
  restartedAt_ = Loop::now();
  tick();
  ticks_ = every(1s, [this] { tick(); });
}

void Head::tick() {
  // Time passed is read from the loop's clock and not counted in ticks, so late ticks add no
  // drift. With now_time 1000 and 3.4 seconds gone the estimate is 1003, and a start at 1010 shows
  // 7 seconds.
  const double estimated = nowTime_ + std::floor((Loop::now() - restartedAt_) / 1000.0);
  // Both ends of the guessing window are excluded.
  isGuess(guessBegin_ < estimated && estimated < guessEnd_);
  if (estimated <= nextStart_) {
    countdown_->setText(RTools::secToClockStr(static_cast<int>(nextStart_ - estimated)));
    return;
  }
  if (!refreshArmed_) return;
  // Only the first tick past the start schedules a request; setChampion() arms it again with the
  // next unfinished record.
  refreshArmed_ = false;
  // Sent for the group shown now, even when the player turns to another meanwhile.
  const int group = HuaShanLJScene::getInstance().player() ? HuaShanLJScene::getInstance().player()->group : 1;
  refresh_ =
      after(std::chrono::milliseconds(kRefreshDelayMs), [group] { HuaShanLJScene::getInstance().getPHPData(group); });
}

// Also called by Guess once a guess is confirmed; before init() there is no button and it does
// nothing.
void Head::isGuess(bool enabled) {
  if (guess_) guess_->setEnabled(enabled);
}

bool Head::guessEnabled() const { return guess_ && guess_->enabled(); }
bool Head::championShown() const { return champion_ && champion_->visible(); }
bool Head::waitingShown() const { return waiting_ && waiting_->visible(); }
std::string Head::countdownText() const { return countdown_ ? countdown_->text() : ""; }
// Null before init(); after it, the plate is returned whether or not champion_ is visible.
DisplayObject* Head::championPlate() const { return championLabel_.get(); }

void Head::finalReport() {
  // A side whose uid is not positive is empty, so there was no match to report and a notice
  // appears instead.
  if (final_["left"].toInt() > 0 && final_["right"].toInt() > 0) return BattleShow::open(final_);
  RAlert::forceShow(Lan::t(kEmptySideText));
}

}  // namespace huashanlj
