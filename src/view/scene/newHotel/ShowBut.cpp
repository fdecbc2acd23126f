/*
 * Builds the inn's column of buttons once, then switches their visibility whenever update() gets
 * the server's base_info. There are two states: a gold attract, or the free attract with a bubble
 * counting what is left of the day's allowance. In the free state a positive cd_time puts the
 * next-attract button and its clock in place of attract until the countdown ends. The free attract
 * is sent at once, while both gold taps first fetch the price, then ask the player, and send the
 * action once confirmed.
 */
#include "view/scene/newHotel/ShowBut.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/effects/PJumpUpDown.h"
#include "ui/message/RCircleLoading.h"
#include "ui/text/RTextField.h"
#include "view/guide/GuideManager.h"
#include "view/scene/newHotel/NewHotelScene.h"
#include "view/scene/newHotel/ShowBuyBian.h"
#include "view/scene/newHotel/ShowPic.h"
#include "view/scene/newHotel/hotelSteward/HotelStewarButton.h"

namespace newHotel {

namespace {

constexpr char kRefresh[] = "InnService.refreshKezhan";
constexpr char kNeedGold[] = "InnService.reflashNeedGold";
constexpr char kGoldRefresh[] = "InnService.goldReflashNpc";
constexpr char kClearCdGold[] = "InnService.clearCdGold";
constexpr char kClearCd[] = "InnService.clearCd";
constexpr char kShop[] = "InnService.shop";
constexpr char kGoldKey[] = "newHotelSceneInnService_reflashNeedGold";
constexpr char kClearKey[] = "newHotelSceneInnService_clearCdGold";
constexpr uint32_t kGoldAttractText = 4015;
constexpr uint32_t kClearCdText = 4016;
constexpr uint32_t kGoldAttractedText = 4026;
constexpr int kGoldAttractedPicture = 3;

// The slots stand 130 apart: 0, 130, 260 and 390. The first is shared by attract, next attract and
// gold attract, so no two of them should be visible together.
constexpr double kPlaqueY = 130;
constexpr double kShopY = 260;
constexpr double kStewardY = 390;
// At the top of the next attract's button, clear of its clock over the hourglass.
constexpr Point kBubbleFromCorner{80, 10};
constexpr double kBob = 5;
constexpr Duration kBobTime = 0.5s;
constexpr Duration kWaitTick = 500ms;
// Measured inside the next-attract button, since the clock is that button's child.
constexpr double kClockOnButton = 52;
constexpr Point kGuideOffset{0, 50};

}  // namespace

ShowBut::ShowBut() : RSprite(true) {
  const auto sheet = NewHotelScene::getInstance().getKey("1");
  attract_ = add<PBmpButton>(sheet, "btn_attract", [this] { attractTapped(); });
  next_ = add<PBmpButton>(sheet, "btn_next", [this] { nextAttractTapped(); });
  gold_ = add<PBmpButton>(sheet, "btn_goldAttract", [this] { goldAttractTapped(); });
  plaque_ = addAt<PBmpButton>({0, kPlaqueY}, sheet, "btn_bian", [] { ShowBuyBian::open(); });
  shop_ = addAt<PBmpButton>({0, kShopY}, sheet, "btn_shop", [] { NewHotelScene::sendAction(kShop, {}); });
  // Laid on the next attract's own button, over its hourglass: below it stands the plaque.
  clock_ = next_->addChild(RTextField::nameOnDark({0, kClockOnButton}, "00:00", 0xFFFFFFu,
                                                  {.size = 22, .width = next_->width(), .align = TextAlign::Center}));
  // The clock lies over the button, so it must not take the press meant for the button beneath it.
  clock_->setMouseEnabled(false);
  next_->setVisible(false);
  clock_->setVisible(false);
  gold_->setVisible(false);
  bubble_ = addAt<RSprite>(kBubbleFromCorner);
  bubble_->setMouseEvent(false);
  bubble_->addChild(NewHotelScene::getInstance().getB("img_bubble"));
  left_ = bubble_->add<CBmpNumEasy>(0, 0);
  bob_ = keep(make<PJumpUpDown>(bubble_, kBubbleFromCorner.x, kBubbleFromCorner.y, 0, -kBob, kBobTime));
  bob_->startMove();
  hotelStewarButton = addAt<HotelStewarButton>({0, kStewardY}, true);
  GuideManager::getInstance().registerTargets(
      *this, {{attract_, NewHotelScene::kGuide, kAttractPoint, kGuideOffset, GuideDirection::Right}});
}

// An answer without base_info changes nothing, and a countdown already running goes on.
void ShowBut::update(const Value& content) {
  if (!content.has("base_info")) return;
  const Value& base = content["base_info"];
  wait_ = nullptr;
  const bool shop = base["shop"].toInt() == 1;
  shop_->setVisible(shop);
  // Gold takes the first slot alone. The bubble goes too, since the daily allowance does not count
  // here, and its bob stops while it is hidden.
  if (base["gold_refresh"].toInt() == 1) {
    gold_->setVisible(true);
    bubble_->setVisible(false);
    bob_->stopMove();
    attract_->setVisible(false);
    next_->setVisible(false);
    clock_->setVisible(false);
  } else {
    bubble_->setVisible(true);
    bob_->startMove();
    // The allowance less what was used today: 10 allowed and 3 used shows 7.
    left_->update(base["today_can_refresh"].toInt() - base["today_refresh_num"].toInt());
    const auto back = bubble_->childAt(0);
    // Centred anew after each count, because the number's width changes with its digits. Child 0
    // is the bubble picture, so that picture must stay the first child added.
    left_->setPosition(std::floor((back->width() - left_->width()) / 2),
                       std::floor((back->height() - left_->height()) / 2));
    gold_->setVisible(false);
    const int seconds = base["cd_time"].toInt();
    // Exactly one of the two buttons shows: attract at cd_time 0 or below, next attract with its
    // clock above 0.
    attract_->setVisible(seconds <= 0);
    next_->setVisible(seconds > 0);
    clock_->setVisible(seconds > 0);
    if (seconds > 0) {
      // Runs kWaitMargin longer than the server's wait, so attract does not come back early: a
      // cd_time of 60 counts down from 65.
      wait_ = PCountdown::run(
          *this, seconds + kWaitMargin, nullptr, [this] { waitEnded(); },
          [this](int left) { clock_->setHtml(RTools::secToClockStr2(left)); }, kWaitTick);
    }
  }
  // Without the shop the steward moves up from 390 to the shop's place at 260, leaving no gap.
  hotelStewarButton->setY(shop ? kStewardY : kShopY);
}

// Swaps the buttons locally without asking the server; the next update() sets the state again from
// its answer.
void ShowBut::waitEnded() {
  next_->setVisible(false);
  clock_->setVisible(false);
  attract_->setVisible(true);
}

// The guide step is marked done on the tap itself, without waiting for the answer.
void ShowBut::attractTapped() {
  PHPServer::getInstance().sendData(
      kRefresh, {playerId()},
      {.success = [](const std::string& command,
                     const Value& content) { NewHotelScene::getInstance().callBack(command, content); },
       .noticeError = RCircleLoading::close});
  GuideManager::getInstance().done({kAttractPoint});
  RCircleLoading::showAlpha();
}

// The callbacks capture nothing of this column, so they do not depend on it still existing when
// the price arrives or the player confirms.
void ShowBut::goldAttractTapped() {
  PHPServer::getInstance().sendData(
      kNeedGold, {playerId()}, {.success = [](const Value& content) {
        RAlert::showGold(
            Lan::t(kGoldAttractText), content["need_gold"].toInt(),
            [] {
              // The notice sits on the game box, outside the scene, so the scene is passed as its
              // owner to take it down when the scene is disposed. The refresh is sent straight
              // away and does not wait for the picture to be closed.
              GameManager::gameBox->addChild(
                  make<ShowPic>(NewHotelScene::getInstance(), kGoldAttractedPicture, Lan::t(kGoldAttractedText)));
              NewHotelScene::sendAction(kGoldRefresh, {});
            },
            kGoldKey);
      }});
}

// Here the price is for ending the wait, and confirming sends kClearCd rather than a refresh.
void ShowBut::nextAttractTapped() {
  PHPServer::getInstance().sendData(kClearCdGold, {playerId()}, {.success = [](const Value& content) {
                                      RAlert::showGold(
                                          Lan::t(kClearCdText), content["need_gold"].toInt(),
                                          [] { NewHotelScene::sendAction(kClearCd, {}); }, kClearKey);
                                    }});
}

void ShowBut::setStewardStatus(int status) { hotelStewarButton->initPanel(status); }

// Clearing the reference at the end makes a second call return at once.
void ShowBut::disposeSteward() {
  if (!hotelStewarButton) return;
  hotelStewarButton->dispose();
  removeChild(hotelStewarButton);
  hotelStewarButton = nullptr;
}

}  // namespace newHotel
