/*
 * Splits a tap between two objects: the press is taken on the button, the release on the stage,
 * and pressed_ ties them together so that one press runs the action once. Greying changes the
 * filter alone, and the tap handlers do not look at it.
 */
#include "view/scene/feeder/IntroBtn.h"

#include "platform/display/Stage.h"
#include "ui/base/RFilter.h"
#include "ui/loaders/PSwfBitmap.h"

namespace feeder {
namespace {

constexpr Point kTextAt{50, 310};
constexpr double kTextWidth = 300;
constexpr double kTagX = 275;

}  // namespace

IntroBtn::IntroBtn(const std::string& picture, bool tagged, Action onTap) : RSprite(true), onTap_(std::move(onTap)) {
  add<PSwfBitmap>(picture);
  hover_ = add<PSwfBitmap>("assets/images/ui/feeder/intro/hover.png");
  hover_->setVisible(false);
  if (tagged) add<PSwfBitmap>("assets/images/ui/feeder/intro/tips_active1.png", kTagX, 0);
  text_ = addLabel(kTextAt, "", {.size = 24, .width = kTextWidth, .wrap = true});
  on(Mouse::kDown, [this] {
    pressed_ = true;
    hover_->setVisible(true);
  });
  // A release outside after a press here counts too, as the player expects of a large button.
  listen(Stage::get(), Mouse::kUp, [this] {
    // The stage also reports releases of presses that began elsewhere; without this check they
    // would run the action too.
    if (!pressed_) return;
    pressed_ = false;
    hover_->setVisible(false);
    if (onTap_) onTap_();
  });
}

void IntroBtn::setText(const std::string& html, uint32_t color) {
  text_->setColor(color);
  text_->setHtml(html);
}

void IntroBtn::setGrey(bool grey) {
  if (grey) {
    setFilter(RFilter::COLOR_MATRIX_BW);
  } else {
    setFilters({});
  }
}

}  // namespace feeder
