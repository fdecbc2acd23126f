/*
 * Shows how many challenges are left and how long the cool-down still runs, and lets the player
 * pay gold for more challenges or for an end to the wait. Ladder data comes in through update,
 * which redraws the counter and the clock and starts a new countdown. Both purchases take the same
 * path: ask the server for the price, let the player confirm it, send the payment, then book the
 * gold and refresh the display. The end of the countdown and a paid clearing meet in cooledDown,
 * which returns the clock to zero.
 */
#include "view/scene/huashanTop/NewBotPanel.h"

#include <algorithm>

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/huashanTop/HuashanTop.h"

namespace {

constexpr int kBuyQuestion = 36017, kBought = 36018, kClearQuestion = 32008, kCleared = 34017;
constexpr char kBuyKey[] = "huashantop_buy_pkNum";
constexpr char kClearKey[] = "huashantop_clearCDTime";
constexpr char kLongestClock[] = "00:00:00";
constexpr double kClearGap = 8;

// Takes the balance from the server's answer. If the answer carries none, the current amount is
// written back unchanged, so a missing field does not turn the gold into 0.
void setGold(const Value& content) {
  UserDataManager& player = UserDataManager::getInstance();
  const double gold =
      content.has("gold_balance") ? content["gold_balance"].toNumber() : player.getSingle(UserDataManager::TYPE_GOLD);
  player.updateSingle(UserDataManager::TYPE_GOLD, gold);
}

}  // namespace

std::string NewBotPanel::clockText(int seconds) { return RTools::secToClockStr2(seconds); }

NewBotPanel::NewBotPanel() : RSprite(true) {
  const auto& sheet = HuashanTop::getInstance().bigImages;
  const auto label = addChild(sheet->getBitmap("main/title_leave_num"));
  left_ = addAt<CBmpNumEasy>({label->bounds().right() + 6, 4}, 0, 0);
  addAt<PSwfLoaderButton>(
      {label->bounds().right() + 70, -6},
      StatePaths{"assets/images/button/btn_add_up.png", "assets/images/button/btn_add_down.png", ""},
      [this] { onPlusHandler(); });
  const auto cd = addChild(sheet->getBitmap("main/title_cd"), {0, 44});
  clockX_ = cd->bounds().right() + 6;
  clockY_ = 48;
  // After the room of the longest clock, with hours, in either of its styles: the button covered the clock's end.
  double clockRoom = 0;
  for (const int style : {0, 1}) clockRoom = std::max(clockRoom, make<CBmpNumLoad>(kLongestClock, style)->width());
  clear_ =
      addAt<PSwfLoaderButton>({clockX_ + clockRoom + kClearGap, 38},
                              StatePaths{"assets/images/button/btn_cd1.png", "assets/images/button/btn_cd2.png", ""},
                              [this] { killCDHandler(); });
  // Needs clockX_ and clockY_ from above. It also makes sure that a clock exists before the first
  // update.
  drawClock(0, 1);
}

bool NewBotPanel::clearShown() const { return clear_->visible(); }

// The style is given when the digits are created, so a change of style means a new clock. The old
// one is discarded first, or both would be drawn on the same spot.
void NewBotPanel::drawClock(int seconds, int style) {
  if (clock_) clock_->discard();
  clock_ = addAt<CBmpNumEasy>({clockX_, clockY_}, 0, style);
  clock_->update(clockText(seconds));
}

void NewBotPanel::update(const HuaShanTopData& data) {
  left_->update(data.lf_data.pk_num);
  // The previous countdown has to end before a new one starts, or both would write their own time
  // to the clock.
  if (countdown_) countdown_->dispose();
  // An is_cd of 2 or more selects style 0; 0 and 1 select style 1.
  const int style = data.lf_data.is_cd > 1 ? 0 : 1;
  drawClock(data.lf_data.cd_time, style);
  countdown_ = PCountdown::run(
      *this, data.lf_data.cd_time, nullptr, [this] { cooledDown(); },
      [this](int left) { clock_->update(clockText(left)); });
}

// Runs both as the countdown's own end callback and after a paid clearing. It therefore only stops
// the countdown and leaves disposing of it to the caller.
void NewBotPanel::cooledDown() {
  // There is no countdown before the first update or after a paid clearing.
  if (countdown_) countdown_->stop();
  clear_->setVisible(false);
  // Changes the shared ladder data directly, so that whoever reads it next finds no cool-down.
  // Style 1 below is what update would choose for this value.
  HuashanTop::getInstance().huashanSubject.data().lf_data.is_cd = 0;
  drawClock(0, 1);
}

// The counter's redraw is wrapped in guard while the panel is known to exist and is then handed
// through the confirmation to the payment's answer. That answer captures nothing else of the
// panel.
void NewBotPanel::onPlusHandler() {
  RCircleLoading::send(kPrice, {playerId()}, {.success = guard([this](const Value& price) {
                                                RAlert::showGold(
                                                    Lan::t(kBuyQuestion), price["need_gold"].toInt(),
                                                    [left = guard([this](int count) { left_->update(count); })] {
                                                      RCircleLoading::send(
                                                          kBuy, {playerId()}, {.success = [left](const Value& content) {
                                                            // Gold that has been spent must be booked whether or
                                                            // not the panel is still open, so this stays outside
                                                            // the guarded part.
                                                            setGold(content);
                                                            HuashanTop& scene = HuashanTop::getInstance();
                                                            // The sheet goes away with the ladder, so its
                                                            // absence means that there is no ladder data left to
                                                            // update.
                                                            if (scene.bigImages) {
                                                              scene.huashanSubject.data().lf_data.pk_num =
                                                                  content["pk_num"].toInt();
                                                            }
                                                            left(content["pk_num"].toInt());
                                                            RAlert::floatMsg(Lan::t(kBought));
                                                          }});
                                                    },
                                                    kBuyKey);
                                              })});
}

// Built like onPlusHandler: the guarded done is the only part of the payment's answer that touches
// the panel.
void NewBotPanel::killCDHandler() {
  RCircleLoading::send(kClearPrice, {playerId()},
                       {.success = guard([this](const Value& price) {
                          RAlert::showGold(
                              Lan::t(kClearQuestion), price["need_gold"].toInt(),
                              [done = guard([this] {
                                 // cooledDown still calls the countdown, so it has to come before
                                 // the countdown is disposed of and cleared.
                                 cooledDown();
                                 if (countdown_) countdown_->dispose();
                                 // Null keeps the next update from disposing of the same countdown
                                 // again.
                                 countdown_ = nullptr;
                               })] {
                                RCircleLoading::send(kClear, {playerId()}, {.success = [done](const Value& content) {
                                                       setGold(content);
                                                       RAlert::floatMsg(Lan::t(kCleared));
                                                       done();
                                                     }});
                              },
                              kClearKey);
                        })});
}
