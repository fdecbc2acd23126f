/*
 * Draws a slot from its last record and turns pointer events into two callbacks. update is the one
 * place that changes status_, and it sets the pictures, the input and the countdown to match.
 * press and release work as a pair through pressed_, and onClick fires when the release lands on
 * the button. The countdown panel has its own click, which reports the slot number through
 * onCancelCD.
 */
#include "view/ui/bamai/MaiDotBtn.h"

#include <cmath>

#include "core/Lan.h"
#include "platform/data/Value.h"
#include "platform/display/Stage.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/bamai/BamaiUI.h"

namespace {

constexpr uint32_t kTextLocked = 32004;
constexpr uint32_t kCountdownColor = 0x10FFDA;
constexpr uint32_t kTipColor = 0x00538D;
constexpr Size kButton{150, 150};
constexpr Size kCountdownArea{182, 70};
constexpr double kCountdownY = 156;
constexpr double kTipY = 156;
constexpr double kPressedScale = 0.9;
constexpr auto kPressTime = 0.25s;
constexpr int kGlowFps = 24;

const Ref<CBigImages>& sheet() { return BamaiUI::GetInstance().bigImages(); }

}  // namespace

MaiDotBtn::MaiDotBtn(int btnId) : RSprite(true), btnId_(btnId) {
  // The holder's origin is the middle of the button, (75, 75), and its pictures are set around it,
  // so the press animation shrinks them towards the centre and not towards a corner.
  holder_ = addAt<RSprite>({kButton.width / 2, kButton.height / 2}, true);
  holder_->setMouseChildren(false, InputOff::kShowOnly);
  background_ = holder_->add<Bitmap>(sheet()->getBitmapData("btn_bg2"));
  background_->setPosition(-std::floor(background_->width() / 2), -std::floor(background_->height() / 2));
  face_ = holder_->add<Bitmap>();
  glow_ = make<MovieBigImages>(BamaiUI::GetInstance().effCDBigImages(), "100", 0, 0, 0, nullptr, false, false, true);
  glow_->setFps(kGlowFps);
  holder_->addChild(glow_->getRender());
  glow_->getRender()->setVisible(false);
  holder_->setMouseEvent(false);
  listen(holder_, Mouse::kDown, [this] { press(); });
  // Heard on the stage and not on the holder, so that a pointer let go outside the button still
  // ends the press and restores its size.
  listen(Stage::get(), Stage::kPointerReleased, [this] { release(holder_->hitTestPoint(Stage::get().pointer())); });

  countdownPanel_ = addAt<RSprite>({(kButton.width - kCountdownArea.width) / 2, kCountdownY}, true);
  countdownPanel_->graphics().fillRect({0, 0, kCountdownArea.width, kCountdownArea.height}, 0, 0);
  countdownPanel_->addPicture({}, sheet(), "bg_cd");
  countdownText_ = countdownPanel_->addLabel({10, 20}, "00:00:00", {.color = kCountdownColor, .size = 22});
  countdownPanel_
      ->add<PSwfLoaderButton>(StatePaths{"assets/images/button/btn_cd1.png", "assets/images/button/btn_cd2.png", ""})
      ->setPosition(112, 12);
  countdownPanel_->setMouseChildren(false, InputOff::kShowOnly);
  countdownPanel_->setVisible(false);
  listen(countdownPanel_, Mouse::kClick, [this] {
    if (onCancelCD) onCancelCD(btnId_);
  });
  tip_ = addLabel({0, kTipY}, {}, {.color = kTipColor, .size = 20, .width = kButton.width, .align = TextAlign::Center});
}

// The status is stored and the tip emptied before the switch, so a status with no case of its own
// still changes those two and leaves the rest as drawn.
void MaiDotBtn::update(const Value& record) {
  status_ = record["status"].toInt();
  tip_->setText({});
  const auto stopCountdown = [this] {
    countdownPanel_->setVisible(false);
    if (countdown_) countdown_->stop();
  };
  const auto stopGlow = [this] {
    glow_->stop();
    glow_->getRender()->setVisible(false);
  };
  switch (status_) {
    case kLocked:
      stopCountdown();
      background_->setBitmapData(sheet()->getBitmapData("btn_bg2"));
      face_->setBitmapData(nullptr);
      // A locked slot takes taps too, so a handler of onClick has to look at status() to tell it
      // from a free one.
      holder_->setMouseEvent(true);
      stopGlow();
      tip_->setText(Lan::t(kTextLocked));
      break;
    case kFree:
      stopCountdown();
      holder_->setMouseEvent(true);
      background_->setBitmapData(sheet()->getBitmapData("btn_bg1"));
      setFace("font_xiulian1");
      stopGlow();
      break;
    case kCooling:
      holder_->setMouseEvent(false, InputOff::kGreyed);
      background_->setBitmapData(sheet()->getBitmapData("btn_bg1"));
      // This has to come before the grey filter, as setFace clears the filters of face_.
      setFace("font_cd");
      // Greyed while its rest runs down, as it takes no tap: it looked as live as a free slot.
      face_->setFilter(RFilter::COLOR_MATRIX_BW);
      countdownPanel_->setVisible(true);
      // When the time runs out the slot frees itself: a record made here, with status kFree, goes
      // through update like any other.
      countdown_ = PCountdown::run(*this, record["left_time"].toInt(), countdownText_,
                                   [this] { update(Value::object({{"status", kFree}, {"left_time", 0}})); });
      glow_->getRender()->setVisible(true);
      glow_->play();
      break;
    default: break;
  }
}

void MaiDotBtn::setFace(const char* region) {
  face_->clearFilters();
  face_->setBitmapData(sheet()->getBitmapData(region));
  // The words differ in size, so each is centred anew; floor keeps it on whole pixels, an 85 wide
  // picture standing at -43.
  face_->setPosition(-std::floor(face_->width() / 2), -std::floor(face_->height() / 2));
}

void MaiDotBtn::press() {
  pressed_ = true;
  tween(holder_, kPressTime, {.scale = kPressedScale});
  if (status_ != kLocked) setFace("fotn_xiulian2");
}

void MaiDotBtn::release(bool inside) {
  // Every release on the stage arrives here, also those that began elsewhere; only one that
  // follows a press on this slot counts.
  if (!pressed_) return;
  pressed_ = false;
  tween(holder_, kPressTime, {.scale = 1});
  if (status_ != kLocked) setFace("font_xiulian1");
  // Called last, so that a handler which updates the slot does not have its new face overwritten
  // by the one set above.
  if (inside && onClick) onClick(*this);
}
