/*
 * Shows the running card and claims its gold. The claim button is made once, while picture and
 * digits are rebuilt by `redraw`. The window's `info` is the shared state: `callBack` writes the
 * answer into it, and `redraw` reads it from there.
 */
#include "view/ui/yueka/YuekaAwardUI.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/message/RCircleLoading.h"
#include "view/ui/yueka/Yueka.h"
#include "view/ui/yueka/YuekaAlertMsg.h"

namespace {

constexpr Point kArtAt{250, 80};
// Beside their captions on the card's art.
constexpr Point kGoldAt{430, 300};
constexpr Point kDaysAt{430, 360};
constexpr Point kTopUpAt{250, 440};
constexpr Point kClaimAt{500, 440};
constexpr uint32_t kClaimed = 13029;

}  // namespace

YuekaAwardUI::YuekaAwardUI() : RSprite(true) {
  // Made before `redraw`, which sets whether it is enabled.
  claim_ = addAt<PBmpButton>(kClaimAt, Yueka::getInstance().bigImages(), "今日可领取0", [this] { claim(); });
  redraw();
}

void YuekaAwardUI::redraw() {
  Yueka& window = Yueka::getInstance();
  const Ref<CBigImages>& sheet = window.bigImages();
  const InfoYueka& info = window.info;
  // Null on the first call; later the old card goes first, or new digits would be drawn over the
  // old ones.
  if (card_) card_->dispose();
  card_ = add<RSprite>(true);
  if (info.is_extra == 1) {
    card_->addPicture(kArtAt, sheet, "金月卡美术字");
  } else {
    card_->addPicture(kArtAt, sheet, "银月卡美术字");
    // Only a card that is not gold gets the top-up button.
    card_->addAt<PBmpButton>(kTopUpAt, sheet, "立即充值0", [] { Yueka::getInstance().toBuyGold(); });
  }
  card_->addAt<CBmpNumEasy>(kGoldAt, info.total_count, 0);
  card_->addAt<CBmpNumEasy>(kDaysAt, info.left_day, 1);
  claim_->setEnabled(info.canClaim());
}

void YuekaAwardUI::claim() {
  RCircleLoading::send(
      Yueka::SERVER_GET_AWARD, {playerId()},
      {.success = guard([this](const std::string& type, const Value& content) { callBack(type, content); })});
}

void YuekaAwardUI::callBack(const std::string&, const Value& content) {
  Yueka& window = Yueka::getInstance();
  window.info.total_count = content["total_count"].toInt();
  window.info.is_today_get = content["is_today_get"].toInt();
  window.info.left_day = content["left_day"].toInt();
  redraw();
  UserDataManager& player = UserDataManager::getInstance();
  const int gold = content["award_gold_num"].toInt();
  player.updateSingleAdd(UserDataManager::TYPE_GOLD, gold);
  // Cleared before the event, so that listeners find the new value.
  player.infoTips.month_card_tips = 0;
  player.emit(UserDataManager::EVENT_UPDATE_TIPS);
  RAlert::floatMsg(Lan::t(kClaimed, gold));
  if (window.info.left_day <= 0) {
    // With no days left `kindOf` picks another view, and the swap disposes this one. What follows
    // therefore uses no member, and the notice's action goes through the window's instance.
    window.autoChangePanel();
    make<YuekaAlertMsg>(YuekaAlertMsg::kExpired, [] { Yueka::getInstance().toBuyYueka(); });
  }
}
