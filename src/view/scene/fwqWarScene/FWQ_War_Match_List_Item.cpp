/*
 * Draws one round's card from a reply row and passes its taps on to the tournament hub. setData is
 * the way in: it stores the row and status first, builds the fixed parts on the first call, then
 * sets the buttons, the state text and the clock, all of which read those two fields. The card
 * also reads the list scene's data and visibleBtnBoo, so both have to be current before a row
 * arrives. When the clock ends in a state other than 3, the card calls the hub with its round
 * number.
 */
#include "view/scene/fwqWarScene/FWQ_War_Match_List_Item.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/drop/DropRecord.h"
#include "platform/data/Strings.h"
#include "ui/base/ClockOf.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQ_War_Match_List_Scene.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarMy.h"

namespace {

// A new card starts with this text and keeps it if its first status lies outside 0 to 3, such as
// -1.
constexpr int kWaitingText = 41183;
constexpr int kStateTexts[] = {41183, 41197, 41198, 41196};  // By status 0 to 3.
constexpr int kLastRound = 6;
constexpr int kShownAwards = 3;
constexpr double kAwardStep = 90, kAwardsY = 150, kTitleY = 40, kStateY = 270, kClockY = 306, kButtonY = 370;
constexpr char kArrow[] = "assets/images/img/img_arrow_right.png";
constexpr char kZero[] = "00:00:00";

FWQwarScene& hub() { return FWQwarScene::getInstance(); }

}  // namespace

FWQ_War_Match_List_Item::FWQ_War_Match_List_Item(Ref<CBigImages> sheet) : RSprite(true), sheet_(std::move(sheet)) {}

// Shared by the tap handler and setButtons, so that what enables the button also decides where it
// leads. With next_round 3, the card of round 3 in state 1 opens the guessing, while a card of
// round 4 in state 1 does not.
bool FWQ_War_Match_List_Item::opensGuessing() const {
  const int round = row_["round"].toInt();
  return status == 1 && round >= 2 && round <= kLastRound &&
         round == FWQ_War_Match_List_Scene::getInstance().data["next_round"].toInt();
}

// Needs row_ and status to be set already. Title, rewards and arrow are not drawn again for later
// rows, so a card has to stay with its round.
void FWQ_War_Match_List_Item::firstFill() {
  built_ = true;
  addPicture({}, sheet_, "matchBg");
  const int round = row_["round"].toInt();
  // Both handlers read row_ at the tap rather than capture a round here, so they follow the row
  // last set.
  signBtn_ = add<PBmpButton>(sheet_, "signUp_", [this] { hub().registrationSever(row_["round"].toInt()); });
  lookMatch_ = add<PBmpButton>(sheet_, "lookMatch_", [this] {
    if (opensGuessing()) return hub().changeTitle(FWQwarScene::kGuess);
    hub().lookMatch(row_["round"].toInt());
  });
  for (const auto& button : {signBtn_, lookMatch_}) {
    button->moveClickNum = Tap::kTravel;
    button->setPosition(std::floor((kWidth - button->width()) / 2), kButtonY);
  }
  const auto title = addPicture({}, sheet_, "match_Txt_" + std::to_string(round));
  title->setPosition(std::floor((kWidth - title->width()) / 2), kTitleY);

  const Value& awards = row_["award"];
  // A row whose award is no list shows no rewards.
  const int shown = std::min<int>(kShownAwards, awards.isContainer() ? static_cast<int>(awards.size()) : 0);
  // Centres the icons, counting 80 px for the last one: three give (360 - 180 - 80) / 2 = 50 and
  // stand at 50, 140 and 230; a single one stands at 140.
  const double left = std::floor((kWidth - (shown - 1) * kAwardStep - 80) / 2);
  for (int i = 0; i < shown; ++i) {
    const DropRecord record(awards[i]);
    const auto icon = addAt<ItemDropDataBox>({left + i * kAwardStep, kAwardsY}, record, 0, 0, 5, true, true);
    if (record.type != DropRecord::kUser) {
      icon->setOwnNumVisible(true);
      icon->setOwnNum(record.num, 0);
    }
  }
  txt_ = addLabel({kWidth / 2, kStateY}, Lan::t(kWaitingText),
                  {.color = 0x530E06, .size = 24, .align = TextAlign::Center});
  time_Txt_ = addLabel({kWidth / 2, kClockY}, kZero, {.color = 0xB90000, .size = 24, .align = TextAlign::Center});
  if (round != kLastRound) {
    const auto arrow = add<PSwfBitmap>(kArrow);
    arrow->setScale(0.9);
    arrow->setPosition(kWidth - 24, 200);
    if (status < 3) arrow->setFilters({RFilter::COLOR_MATRIX_BW});
  }
}

void FWQ_War_Match_List_Item::setData(const Value& row) {
  row_ = row;
  status = row["status"].toInt();
  if (!built_) firstFill();
  setButtons();
  // The range check keeps -1, which setButtons handles as a state of its own, from indexing before
  // the table.
  if (status >= 0 && status <= 3) txt_->setHtml(Lan::t(kStateTexts[status]));
  const FWQwarScene& tournament = hub();
  const bool contestant = FWQ_War_Match_List_Scene::getInstance().visibleBtnBoo;
  if (contestant && row["round"].toInt() == 1 && tournament.infoFwqWarMy &&
      tournament.infoFwqWarMy->my_level_group == tournament.panrGroupID) {
    if (!ok_) ok_ = addPicture({kWidth - 100, 8}, sheet_, "ok");
  }
  startClock();
}

// Chooses between a disabled sign-up button (state -1), an open one (round 1 in state 0 for a
// player not yet a contestant), and the look button in the remaining cases.
void FWQ_War_Match_List_Item::setButtons() {
  const int round = row_["round"].toInt();
  const bool contestant = FWQ_War_Match_List_Scene::getInstance().visibleBtnBoo;
  // An earlier row may have hidden this button, so it is shown again before the cases below
  // decide.
  lookMatch_->setVisible(true);
  if (status == -1) {
    signBtn_->setVisible(true);
    signBtn_->setEnabled(false);
    lookMatch_->setVisible(false);
    return;
  }
  if (status == 0 && round == 1 && !contestant) {
    // Each row decides again, so that a round that opens for sign-up while the list stays open can be entered.
    signBtn_->setVisible(true);
    signBtn_->setEnabled(true);
    lookMatch_->setVisible(false);
    return;
  }
  signBtn_->setVisible(false);
  lookMatch_->setEnabled(status == 2 || status == 3 || opensGuessing());
}

// Runs for each row and replaces the countdown of the row before.
void FWQ_War_Match_List_Item::startClock() {
  countDown_ = nullptr;
  const int cdTime = row_["cd_time"].toInt();
  const int round = row_["round"].toInt();
  time_Txt_->setVisible(true);
  // The cards slide, so one place shows the clock of whichever round stands there.
  ClockOf::declare(*time_Txt_, concat("round ", round));
  if (cdTime <= 0 && status == 3) return time_Txt_->setVisible(false);
  // A negative time counts as 0. The handler reads status when the clock ends, not when it starts,
  // so a newer row's state decides whether the hub is called.
  countDown_ = PCountdown::askAgain(*this, std::max(cdTime, 0), time_Txt_, [this, round] {
    time_Txt_->setHtml(kZero);
    if (status != 3) hub().initWarLsitSever(round);
  });
}

void FWQ_War_Match_List_Item::dispose() {
  RSprite::dispose();
  countDown_ = nullptr;
  signBtn_ = lookMatch_ = nullptr;
  txt_ = time_Txt_ = nullptr;
  ok_ = nullptr;
  // Lets a later setData build the card anew; with the flag left on, setButtons would reach for
  // the buttons released above.
  built_ = false;
}
