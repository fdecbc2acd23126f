/*
 * Runs the pond's page as a singleton that is filled afresh on each opening. onShow() loads the
 * sheet and then asks the server for the pond; callBack() stores that reply in river_ and builds
 * the page from it. Child parts reach the sheet and river_ through the singleton, so both must be
 * set before they are made. The boost shown comes first from the opening reply and later from
 * pushes to the alliance. dispose() clears this state, which lets the next opening build again.
 */
#include "view/ui/fish/FishUI.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "core/sound/SoundManager.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "server/NetSocket.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/TequanIcon.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/CTips.h"
#include "view/chat/RollShow.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/ui/fish/fishing/Fishing.h"
#include "view/ui/fish/rank/FishRank.h"
#include "view/ui/fish/tujian/FishTujian.h"

namespace {

constexpr int kWeekendText = 31126;
constexpr int kFeedQuestion = 31115;
constexpr int kFedText = 31114;
constexpr char kFeedKey[] = "fishiUI_feed";
constexpr char kBoostPush[] = "alliance_fish_add";
constexpr Point kBoostAt{770, 226};
constexpr double kLongBoostShift = 30;

}  // namespace

void FishUI::onShow(const Value&) {
  initUI();
  RollShow::getInstance().setIsShow(true);
  loadSheet("assets/images/ui/fishUI/fishUI", [this] {
    // Sent once the sheet is in, because the reply builds the page at once out of its pictures.
    PHPServer::getInstance().sendData(
        SERVICE_OPEN_UI, {playerId()},
        {.success = guard([this](const Value& content) { callBack(SERVICE_OPEN_UI, content); })});
  });
}

void FishUI::callBack(const std::string& command, const Value& content) {
  // A reply may come after the page has been closed, when there is no parent or sheet to build on.
  // A filled river_ means the page is already built, and a second reply must not build it twice.
  if (command != SERVICE_OPEN_UI || !parent() || !sheet_ || river_) return;
  // The order matters: build() reads river_ and weekend_, while showBoost() and the box tips need
  // the digits and the fishing part that build() makes.
  river_.emplace(content);
  weekend_ = content["weekend_event"].toInt() > 0;
  build(content);
  showBoost(content["fish_add"].toInt());
  fishing_->setOpenBarBoxTips(content["active_award"]);
}

void FishUI::build(const Value&) {
  fishing_ = add<Fishing>();
  title_ = addPicture({}, sheet_, "title");
  title_->centerOn({size.width / 2, 44});
  addAt<PBmpButton>({850, 86}, sheet_, "btn_tujian_", [] { FishTujian::open(); });
  addAt<PSwfLoaderButton>(
      {720, 96},
      StatePaths{"assets/images/button/btn_rank1", "assets/images/button/btn_rank2", "assets/images/button/btn_rank3"},
      [] { FishRank::open(); });
  addAt<PSwfLoaderButton>({640, 92},
                          StatePaths{"assets/images/button/btn_help2_up", "assets/images/button/btn_help2_down"}, [] {
                            const auto help = make<RSprite>();
                            help->addImage({30, 60}, "assets/images/ui/fishUI/fish_help");
                            PAlertPanel::showPanel(help, 800, 420, {.title = "assets/images/img/img_help_title"});
                          });
  addAt<PBmpButton>({810, 176}, sheet_, "btn_feed", [this] { feed(); });
  boost_ = addAt<RSprite>(kBoostAt);
  const auto label = boost_->addPicture({}, sheet_, "up_get");
  // The digits start 4 to the right of the caption and share its container, so showBoost() can
  // shift both by moving boost_ alone.
  boostDigits_ = boost_->addAt<CBmpNumEasy>({label->bounds().right() + 4, 2}, 0, 2, true, true);

  // A picture never takes a tap itself: the tip is bound to its container.
  const auto badge = addAt<RSprite>({14, 200}, true);
  badge->addImage({}, "assets/images/img/img_daji.png");
  badge->setVisible(weekend_);
  CTips::bindingTxt(badge, Lan::t(kWeekendText, "#ff6204"));
  // The last argument is true when the player lacks the net. river_ can be read without a check,
  // as callBack() has just filled it.
  const auto privilege = addAt<TequanIcon>({20, 90}, kNetPrivilege, river_->has_tequan == 0);
  privilege->setScale(0.7);
  raiseButtons();
  // The page has its own help button, added above, so the inherited one is hidden.
  btn_help->setVisible(false);

  NetSocket::onCommand(*this, kBoostPush, [this](const Value& message) {
    const Value& content = message["content"];
    // The push names the alliance it concerns, and one for another alliance must not change the
    // boost shown here.
    if (content["alliance_id"].toInt() != UserDataManager::getInstance().alliance) return;
    showBoost(content["fish_add"].toInt());
  });
}

void FishUI::showBoost(int hundredths) {
  // There are no digits before build() or after dispose(), and a call at such a time does nothing.
  if (!boostDigits_) return;
  // The digits show the percentage itself; the sign and the percent sign are the digits' own.
  boostDigits_->update(hundredths / 100.0);
  // From 100 up the group starts 30 further left, to make room: 250 shows as 2.5 with the group at
  // 740, while 99 leaves it at 770. Setting x from the constant keeps repeated calls from adding
  // up.
  boost_->setX(kBoostAt.x - (hundredths > 99 ? kLongBoostShift : 0));
}

// Feeding takes two requests: the first asks the price, the second feeds. The callbacks hold
// nothing of the page, so they can finish after it closes. The gold is lowered by the cost in the
// second reply, not by the price quoted earlier; the boost itself is left to the push handler.
void FishUI::feed() {
  const auto fed = [](const Value& content) {
    RAlert::floatMsg(Lan::t(kFedText));
    UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD, -content["cost_gold"].toNumber());
  };
  const auto sendFeed = [fed] {
    PHPServer::getInstance().sendData(ALLIANCEACTIVITYSERVICE_FISHADD, {playerId()}, {.success = fed});
  };
  PHPServer::getInstance().sendData(ALLIANCEACTIVITYSERVICE_FISHADDGOLD, {playerId()},
                                    {.success = [sendFeed](const Value& content) {
                                      const int gold = content["need_gold"].toInt();
                                      // A price of zero or less needs no consent, so the pond is
                                      // fed at once; otherwise sendFeed is handed to the gold
                                      // question.
                                      if (gold <= 0) return sendFeed();
                                      RAlert::showGold(Lan::t(kFeedQuestion), gold, sendFeed, kFeedKey);
                                    }});
}

void FishUI::onBtnClose() {
  // The pond goes back to the alliance, not to the scene.
  if (UserDataManager::getInstance().alliance > 0) {
    return Screens::open(GameManager::ALLIANCE_INFO_UI, make<InfoSystemJump>("tongmeng_yuchang")->toData());
  }
  Screens::open(GameManager::ALLIANCEUI);
}

void FishUI::close() {
  dispose();
  SoundManager::getInstance().setDefaultBackSound();
}

void FishUI::restBelowTitle(const Ref<PAlertPanel>& dialog) const {
  // Does nothing without a dialog, or while the pond has no title to measure against.
  if (dialog && title_) dialog->restBelow(*title_);
}

void FishUI::dispose() {
  BasicUI::dispose();
  title_ = nullptr;
  // An empty river_ is what lets callBack() accept the next opening's reply; if it were kept, the
  // page would not be built again.
  river_.reset();
  weekend_ = false;
  fishing_ = nullptr;
  boost_ = nullptr;
  boostDigits_ = nullptr;
}
