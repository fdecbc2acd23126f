/*
 * Builds a card of fixed size from stacked layers and treats it as a single button, whose click
 * runs the action it was given. The constructor leaves the card hidden and starts a timer;
 * slideIn() then brings it in from the right and emits EVENT_SHOW_COMPLETE once it rests. A card
 * whose feature is closed still slides in and still emits.
 */
#include "view/scene/houshan/BtnEntrance.h"

#include "core/Lan.h"
#include "model/rtools/Lookups.h"
#include "platform/display/InputEvents.h"
#include "platform/tween/Tween.h"
#include "ui/base/RFilter.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/CImageCache.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr Size kSize{265, 427};
constexpr Point kPicture{12, 5};
constexpr Point kDescription{20, 270};
constexpr double kDescriptionWidth = 225;
constexpr Point kBorders[] = {{5, 10}, {250, 10}};
constexpr auto kFirstDelay = 0.2s;
constexpr auto kDelayPerCard = 0.3s;
constexpr auto kSlideTime = 0.5s;
constexpr double kSlideDistance = 100;

Ref<PGrid9BasicPanel> makeBackground(const std::string& key, double slice) {
  return make<PGrid9BasicPanel>(kSize.width, kSize.height, Padding(slice), "assets/images/img/" + key + ".png", key);
}

}  // namespace

BtnEntrance::BtnEntrance(const Face& face, Action onClick) : RSprite(true) {
  addChild(makeBackground("bg_scale9_black", 30));
  const auto pressed = addChild(makeBackground("bg_scale9_black_hover", 40));
  pressed->setVisible(false);
  addAt<CImageCache>(kPicture, concat("assets/images/ui/houshan/entrance/", face.picture, ".png"));
  addLabel(kDescription, Lan::t(face.text), {.color = 0x000000, .width = kDescriptionWidth, .wrap = true});
  for (const Point border : kBorders) addImage(border, "assets/images/img/border.png");

  graphics().fillRect({0, 0, kSize.width, kSize.height}, 0x000000, 0);
  setMouseChildren(false, InputOff::kShowOnly);
  on(Mouse::kDown, [pressed] { pressed->setVisible(true); });
  on(Mouse::kRollOut, [pressed] { pressed->setVisible(false); });
  // The visibility of the pressed background doubles as the press state: a press shows it and
  // rolling out hides it, so a release after the pointer has left the card does nothing.
  on(Mouse::kUp, [pressed, onClick = std::move(onClick)] {
    if (pressed->visible()) onClick();
  });
  if (!RTools::systemModeIsOpen(face.featureId)) {
    setFilter(RFilter::COLOR_MATRIX_BW);
    setMouseEvent(false, InputOff::kGreyed);
  }

  setVisible(false);
  // Type 1 starts after 0.2 + 1 * 0.3 = 0.5 s and type 3 after 1.1 s.
  after(kFirstDelay + face.type * kDelayPerCard, [this] { slideIn(); });
}

void BtnEntrance::slideIn() {
  // The resting place is read here, not in the constructor, because the parent positions the card
  // after constructing it. It must be placed before the delay runs out.
  const double home = x();
  setX(home + kSlideDistance);
  setVisible(true);
  tween(this, kSlideTime, {.x = home}, {.ease = Ease::BackOut, .onComplete = [this] { emit(EVENT_SHOW_COMPLETE); }});
}
