/*
 * Shows the price news and runs the wait for the next free refresh. setData fills the panel from a
 * tavern record; after that the two buttons lead to refresh, which sends the refresh request and
 * then asks for the tavern again to get the new list. The wait lives in data_->refresh_left_time,
 * and restartCountdown keeps that field, the clock and the text in step.
 */
#include "view/scene/voyage/drunkery/DrunkeryRtPanel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/drunkery/DrunkeryData.h"
#include "view/scene/voyage/drunkery/DrunkeryRtList.h"
#include "view/scene/voyage/drunkery/VoyageDrunkeryUI.h"

namespace {

constexpr uint32_t kRefreshed = 37024, kWaitForFree = 37025, kAskGold = 37026, kPrice = 31021;
constexpr Point kHeaderAt{10, 4};
constexpr Size kFrame{465, 495};
constexpr Point kFrameAt{0, 56};
constexpr Point kListAt{14, 64};
constexpr Point kFreeAt{40, 468};
// The countdown and the price stand in the strip between the buttons and the frame's lower edge, the coin a little
// smaller than it is drawn, so that the line stays within the frame.
constexpr Point kCountdownAt{15, 518};
constexpr double kCountdownWidth = 200;
constexpr Point kGoldAt{270, 468};
constexpr Point kPriceLabelAt{268, 518};
constexpr double kCoinScale = 0.8, kCoinDown = 1;

}  // namespace

DrunkeryRtPanel::DrunkeryRtPanel() : RSprite(true) {
  const auto& sheet = VoyageDrunkeryUI::getInstance().bigImages();
  addPicture(kHeaderAt, sheet, "remote");
  addAt<PGrid9Panel>(kFrameAt, kFrame.width, kFrame.height, "img_guid9_4");
  list_ = addAt<DrunkeryRtList>(kListAt);
  addAt<PBmpButton>(kFreeAt, sheet, "btn_free", [this] { refreshFree(); });
  countdownText_ =
      addLabel(kCountdownAt, {}, {.color = 0x530E06, .size = 22, .width = kCountdownWidth, .align = TextAlign::Center});
  addAt<PBmpButton>(kGoldAt, sheet, "btn_gold", [this] { refreshGold(); });
  const auto label = addLabel(kPriceLabelAt, Lan::t(kPrice), {.color = 0xFF6204, .size = 22});
  // The coin and the number follow the label's measured width, as it varies with the language: a
  // label 50 wide puts the coin at 268 + 50 + 4 = 322 and the number at 354.
  const double iconX = kPriceLabelAt.x + label->textWidth() + 4;
  addImage({iconX, kPriceLabelAt.y + kCoinDown}, "assets/images/img/icon_gold_small.png")->setScale(kCoinScale);
  price_ = addLabel({iconX + 32, kPriceLabelAt.y}, "0", {.color = 0xFF6204, .size = 22});
}

void DrunkeryRtPanel::setData(Ref<DrunkeryData> record) {
  // A null record leaves the earlier news on show.
  if (!record) return;
  // Stored before the countdown starts, because restartCountdown writes the wait into data_.
  data_ = std::move(record);
  list_->setDataList(data_->abroad_goods);
  price_->setHtml(concat(data_->refresh_need_gold));
  restartCountdown(data_->refresh_left_time);
}

// Replaces any running wait; zero or less ends it and leaves the text empty. The field in data_ is
// not lowered each second: with 90 it stays 90 until the clock runs out and then becomes 0, so it
// tells whether a wait runs, not how much of it is left.
void DrunkeryRtPanel::restartCountdown(int seconds) {
  // The old clock has to go first, or it would go on writing to the same text and clear the new
  // wait when it ended.
  if (countdown_) countdown_->dispose();
  countdown_.reset();
  if (data_) data_->refresh_left_time = seconds;
  countdownText_->setHtml({});
  if (seconds <= 0) return;
  countdown_ = PCountdown::run(*this, seconds, countdownText_, [this] {
    if (data_) data_->refresh_left_time = 0;
    countdownText_->setHtml({});
  });
}

void DrunkeryRtPanel::refreshFree() {
  if (!data_) return;
  // During the wait the player only gets a floating hint, and no request is sent.
  if (data_->refresh_left_time > 0) return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kWaitForFree));
  refresh(kFree);
}

void DrunkeryRtPanel::refreshGold() {
  if (!data_) return;
  // The request goes out only from the alert's callback, with the cost taken from the record given
  // to setData.
  RAlert::showGold(Lan::t(kAskGold), data_->refresh_need_gold, guard([this] { refresh(kGold); }), kGoldKey,
                   {.untitled = true});
}

// Two requests in a row: the first makes the server refresh and returns the player's gold, the
// second fetches the tavern with the new list. The kind is kFree or kGold.
void DrunkeryRtPanel::refresh(int kind) {
  RCircleLoading::send(REFRESH_SHARE_INFO, {playerId(), kind},
                       {.success = guard([this](const Value& content) {
                          UserDataManager& player = UserDataManager::getInstance();
                          const double gold = content["result"]["gold"].toNumber();
                          // The answer carries the new total, not the amount spent. A changed
                          // total is stored and the wait cleared at once; an unchanged one leaves
                          // both alone until the second answer.
                          if (gold != player.getSingle(UserDataManager::TYPE_GOLD)) {
                            player.updateSingle(UserDataManager::TYPE_GOLD, gold);
                            restartCountdown(0);
                          }
                          SFloatTextEff::getInstance().addNormalFloat(Lan::t(kRefreshed));
                          const auto& state = LoginDataManger::getInstance().data();
                          // Sent from within the first answer, so that the list is read after the
                          // refresh is done. Without a state the city goes out as 0.
                          RCircleLoading::send(VoyageDrunkeryUI::SHOW_DRUNKERY,
                                               {playerId(), state ? state->to_city_id : 0},
                                               {.success = guard([this](const Value& answer) {
                                                  // Only the wait and the list are taken from this
                                                  // record. data_ stays the one given to setData, with
                                                  // its wait overwritten, and the price label is not
                                                  // redrawn.
                                                  const auto fresh = make<DrunkeryData>(answer["result"]);
                                                  restartCountdown(fresh->refresh_left_time);
                                                  list_->setDataList(fresh->abroad_goods);
                                                })});
                        })});
}

void DrunkeryRtPanel::dispose() {
  RSprite::dispose();
  // With data_ empty both refresh methods return at once.
  data_.reset();
  list_.reset();
  countdownText_.reset();
  price_.reset();
  countdown_.reset();
}
