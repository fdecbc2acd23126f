/*
 * Shows the needles and elixir units held by the clinic scene, and turns taps into purchases, mode
 * switches and alerts. Stock, prices and mode flags are read from HospitalScene when they are
 * needed, and purchases leave through the handler given to initPanel as a kind and a number.
 * initPanel has to run first, because the other methods use the children it builds. chaangeBtn is
 * the hub of the automatic mode: it swaps the buttons, locks the purchase area and starts or stops
 * the timer behind heartTick, which asks the scene for another pick when none has been sent for a
 * while.
 */
#include "view/scene/hospital/PayPanel.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/movie/PMovieClip.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/scene/hospital/AcuRules.h"
#include "view/scene/hospital/DrinkTheMedicinePanel.h"
#include "view/scene/hospital/HospitalScene.h"
#include "view/scene/hospital/MedicinePanel.h"
#include "view/ui/hospital/BuyAndExchangeAlert.h"

namespace hospital {
namespace {

constexpr int kPayPoint = 209004;
constexpr int kNeedleItem = 90001009;
constexpr int kNeedleStep = 3;
constexpr int kMostPills = 30;
constexpr Duration kHeartPeriod = 3000ms;
constexpr int kMissedTicks = 3;

constexpr uint32_t kNoSlotText = 41110;
constexpr uint32_t kNeedsAutoText = 41156;
constexpr uint32_t kNeedsQuickText = 41284;
constexpr uint32_t kQuickQuestion = 41285;
constexpr uint32_t kSlowQuestion = 41286;
constexpr uint32_t kLockedText = 41291;

constexpr Point kPillPlusAt{180, 186};
constexpr double kPillPlusGap = 4;
constexpr LabelStyle kCountStyle{.color = 0x000000, .size = 24};
constexpr LabelStyle kClockStyle{.color = 0x10FEC4, .size = 24, .outline = RFilter::BORDER_BLACK};
const StatePaths kPlus{"assets/images/button/btn_add_up", "assets/images/button/btn_add_down"};

HospitalScene& scene() { return HospitalScene::getInstance(); }

void offerPrivilege(uint32_t text, int id) {
  // The callback holds only the id, so it does not depend on the panel still being there when the
  // player answers.
  RAlert::confirm(Lan::t(text), [id] { Screens::open(GameManager::DADIAN, Value::object({{"openTequanID", id}})); });
}

}  // namespace

void PayPanel::dispose() {
  // The timer goes first, because heartTick reads cancelAutoBtn_, which is null further down.
  heartStop();
  // The member is emptied before the call, so whatever runs while the elixir panel closes no
  // longer finds it here.
  if (const auto panel = std::exchange(elixirPanel_, nullptr)) panel->dispose();
  RSprite::dispose();
  sheet_ = nullptr;
  area_ = nullptr;
  needles_ = elixirs_ = clock_ = nullptr;
  pillBtn_ = pillPlus_ = autoBtn_ = cancelAutoBtn_ = quickBtn_ = cancelQuickBtn_ = nullptr;
  glow_ = nullptr;
  countdown_ = nullptr;
  hint_ = nullptr;
}

void PayPanel::initPanel(Arg<CBigImages> sheet, PayHandler onPay) {
  sheet_ = sheet.get();
  onPay_ = std::move(onPay);
  addPicture({-20, -100}, sheet_, "title");
  hint_ = addPicture({-10, 330}, sheet_, "txt");

  // Everything inside this sprite is locked together by chaangeBtn. The mode buttons are added to
  // the panel itself, so the cancel button still takes taps during the automatic mode.
  area_ = add<RSprite>(true);
  area_->addImage({0, 10}, "assets/images/img/zhen");
  needles_ = area_->addLabel({40, 15}, "0", kCountStyle);
  area_->addImage({0, 60}, "assets/images/img/baGua");
  elixirs_ = area_->addLabel({40, 65}, "0", kCountStyle);
  area_->addAt<PSwfLoaderButton>({140, 0}, kPlus, [this] { onaddHandler(); });
  area_->addAt<PSwfLoaderButton>({140, 50}, StatePaths{"assets/images/img/fushi1", "assets/images/img/fushi2"},
                                 [this] { onBackHandler(); });
  pillBtn_ = area_->addAt<PBmpButton>({110, 110}, sheet_, "rearBtn_", [this] { onPill(); });
  pillBtn_->setVisible(false);
  glow_ = area_->addAt<PMovieClip>({115, 110}, "assets/images/swf/texiao/hospital/twinkle_area.swf", 0, 0, 0);
  glow_->setVisible(false);
  // The glow lies over the pill button and would otherwise take its taps.
  glow_->setMouseEvent(false);
  clock_ = area_->addLabel({90, 200}, "", kClockStyle);
  clock_->setMouseEnabled(true);
  listen(clock_, Mouse::kClick, [this] { onPill(); });
  pillPlus_ = area_->addAt<PSwfLoaderButton>(kPillPlusAt, kPlus, [this] { onPill(); });
  pillPlus_->setVisible(false);

  autoBtn_ = addAt<PBmpButton>({0, 110}, sheet_, "autoIcon_", [this] { onAuto(); });
  // Both buttons of a mode share one position, so one of the pair has to be hidden whenever the
  // other is shown.
  cancelAutoBtn_ = addAt<PBmpButton>({0, 110}, sheet_, "cancelautoIcon_", [this] { onCancelAuto(); });
  cancelAutoBtn_->setVisible(false);
  quickBtn_ = addAt<PBmpButton>({0, 220}, sheet_, "quickBtn_", [this] { onQuick(); });
  cancelQuickBtn_ = addAt<PBmpButton>({0, 220}, sheet_, "cancelQuickBtn_", [this] { onCancelQuick(); });
  cancelQuickBtn_->setVisible(false);
}

void PayPanel::update() {
  needles_->setText(concat(scene().zhenCount));
  elixirs_->setText(concat(scene().baGuaCount));
  if (!elixirPanel_) return;
  elixirPanel_->upData(scene().effectData, scene().pageInt);
  elixirPanel_->upDataCount();
}

// ---- The pill.

void PayPanel::rearBtnType(double energy) {
  // Positive energy shows the button and leaves a running countdown alone. Call this before
  // addTips, which refuses to count while the button is hidden.
  if (energy > 0) return pillBtn_->setVisible(true);
  pillBtn_->setVisible(false);
  endCountdown();
}

void PayPanel::showAreaLight(bool on) {
  const bool shown = on && pillBtn_->visible();
  glow_->setVisible(shown);
  shown ? glow_->play() : glow_->stop();
}

void PayPanel::addTips(int seconds) {
  if (seconds == 0) return;
  // A positive time also ends the countdown when the pill button is hidden.
  if (seconds < 0 || !pillBtn_->visible()) return endCountdown();
  pillPlus_->setVisible(true);
  // The old countdown has to go before the new one starts, or both would write to the same clock.
  if (countdown_) countdown_->dispose();
  countdown_ = PCountdown::run(
      *this, seconds, nullptr, [this] { endCountdown(); },
      [this](int left) {
        // The text is set first because the width read below depends on it. With the clock at x
        // 90, a text 80 wide gives 174 and the button stays at 180, while one 100 wide moves it to
        // 194.
        clock_->setText(AcuRules::clockText(left));
        // A wide clock would run under the button.
        pillPlus_->setX(std::max(kPillPlusAt.x, clock_->x() + clock_->width() + kPillPlusGap));
      });
}

void PayPanel::endCountdown() {
  if (countdown_) std::exchange(countdown_, nullptr)->dispose();
  clock_->setText("");
  pillPlus_->setVisible(false);
}

// The stock decides the sale. With no pills left the alert sells for gold, and the handler gets
// the total price: 3 pills at 20 gold send kind 2 with 60. Otherwise it gets kind 3 with the
// number of pills.
void PayPanel::onPill() {
  HospitalScene& clinic = scene();
  const BuyAndExchangeData ends{.txt = clinic.timeCount_1, .txt1 = clinic.timeCount_2};
  if (clinic.yunYangCount <= 0) {
    BuyAndExchangeData data = ends;
    data.isGole = true;
    // Copied once, so the price on show and the price charged stay the same even if the scene's
    // value changes while the alert is open.
    const int price = clinic.needGoldCount;
    make<BuyAndExchangeAlert>()->show(
        sheet_->getBitmapData("title_use_gold"), sheet_->getBitmapData("icon_gold_small"),
        BuyAndExchangeAlert::kEndDate, UserDataManager::getInstance().gold, price,
        [pay = onPay_, price](int count) { pay(2, count * price); }, data);
    return;
  }
  BuyAndExchangeData data = ends;
  data.count = kMostPills;
  make<BuyAndExchangeAlert>()->show(
      sheet_->getBitmapData("reatTitle"), sheet_->getBitmapData("bottleIcon"), BuyAndExchangeAlert::kEndDate,
      clinic.yunYangCount, 1, [pay = onPay_](int count) { pay(3, count); }, data);
}

// ---- Needles and elixirs.

void PayPanel::onaddHandler() {
  // The guide step counts as done when the alert opens, whether or not anything is bought.
  GuideManager::getInstance().done({kPayPoint});
  make<BuyAndExchangeAlert>()->show(sheet_->getBitmapData("exchangeTitle"), sheet_->getBitmapData("icon_social_img"),
                                    kNeedleItem, scene().maxCount, scene().priceCount,
                                    [pay = onPay_](int count) { pay(1, count); }, {.step = kNeedleStep});
}

void PayPanel::onBackHandler() {
  // A second tap replaces the open elixir panel, so there is at most one.
  if (elixirPanel_) elixirPanel_->dispose();
  elixirPanel_ = make<DrinkTheMedicinePanel>();
  // The comparison matters when a panel reports its closing after a new one has taken its place:
  // the member then belongs to the successor and must not be cleared.
  elixirPanel_->initPanel(sheet_, guard([this, panel = Weak<DrinkTheMedicinePanel>(elixirPanel_)] {
                            if (elixirPanel_.get() == panel.get()) elixirPanel_ = nullptr;
                          }));
}

// ---- The modes.

void PayPanel::onAuto() {
  if (!scene().isTequanOpen_3007) return offerPrivilege(kNeedsAutoText, HospitalScene::kAutoPrivilege);
  if (!scene().item()) {
    SFloatTextEff::getInstance().addNormalFloat(Lan::t(kNoSlotText));
    return scene().chanageStatus(true);
  }
  // The cancel button and the flag both have to be set by the first tick, because heartTick ends
  // the watch when either is missing.
  chaangeBtn(false);
  scene().autoStatusBoo = true;
  scene().selectMedicineHandler();
}

void PayPanel::onCancelAuto() { scene().chanageStatus(true); }

void PayPanel::onQuick() {
  // The lock is tested before the privilege, so during the automatic mode a player without the
  // privilege sees the lock text and no offer.
  if (scene().autoStatusBoo) return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kLockedText));
  if (!scene().isTequanOpen_3009) return offerPrivilege(kNeedsQuickText, HospitalScene::kQuickPrivilege);
  RAlert::confirm(Lan::t(kQuickQuestion), guard([this] { setQuick(true); }));
}

void PayPanel::onCancelQuick() {
  if (scene().autoStatusBoo) return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kLockedText));
  RAlert::confirm(Lan::t(kSlowQuestion), guard([this] { setQuick(false); }));
}

void PayPanel::setQuick(bool on) {
  // changeTxt works on the current prices, so a repeated switch must stop here. A price of 5,
  // already raised to 15, would otherwise become 45.
  if (scene().quickSendStatusBoo == on) return;
  if (const auto medicines = scene().medicines())
    medicines->changeTxt(on ? "add" : "remove", HospitalScene::kQuickFactor);
  cancelQuickBtn_->setVisible(on);
  quickBtn_->setVisible(!on);
  scene().quickSendStatusBoo = on;
  scene().stopFast();
}

// `unlocked` is false when the automatic mode starts and true when it ends.
void PayPanel::chaangeBtn(bool unlocked) {
  autoBtn_->setVisible(unlocked);
  cancelAutoBtn_->setVisible(!unlocked);
  area_->setMouseEvent(unlocked, InputOff::kGreyed);  // Locked while the automatic mode lasts.
  unlocked ? heartStop() : heartStart();
}

// ---- The watchdog: an automatic request whose answer has not come is sent again.

void PayPanel::heartStart() {
  // Cancelling first leaves a single timer and a count of 0, however often this is called.
  heartStop();
  heart_ = every(kHeartPeriod, [this] { heartTick(); });
}

void PayPanel::heartStop() {
  heart_.cancel();
  heartCount_ = 0;
}

void PayPanel::heartTick() {
  if (!cancelAutoBtn_->visible() || !scene().autoStatusBoo) return heartStop();
  // A request has gone out, so the count of idle ticks starts over.
  if (scene().autoSendStatus) {
    heartCount_ = 0;
    return;
  }
  // From a count of 0, the ticks at 3, 6 and 9 seconds raise it to 3, and the one at 12 seconds
  // asks for the pick again.
  if (heartCount_ >= kMissedTicks) {
    heartCount_ = 0;
    scene().selectMedicineHandler();  // Which starts the watch again.
  }
  ++heartCount_;
}

}  // namespace hospital
