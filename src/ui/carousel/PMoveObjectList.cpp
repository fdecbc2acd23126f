/*
 * Lays the pages side by side in a masked strip and slides it to turn them. Arrows, swipes and the
 * timer of startAutoPlay() all go through turn(), which changes index_, starts the slide and has
 * showPlace() update the marker and the arrows. An arrow's enabled state also governs swipes and
 * the direction of the automatic play, so a change to that rule affects all three. EVENT_MOVE_PAGE
 * follows the end of a slide, while update() emits it at once.
 */
#include "ui/carousel/PMoveObjectList.h"

#include <cmath>

#include "core/GameManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "ui/button/ButClass.h"
#include "ui/loaders/PBitmapLoader.h"
#include "ui/scroll/CMouseMoveLR.h"

namespace {

constexpr double kArrowOutset = 83;
constexpr double kArrowSize = 63;
constexpr double kBobDistance = 5;
constexpr double kMarkerGap = 20;
constexpr double kDotPitch = 40;
constexpr Duration kPlayPeriod = 6s;

}  // namespace

PMoveObjectList::PMoveObjectList(std::vector<Ref<DisplayObject>> pages, const Options& options) : options_(options) {
  strip_ = add<RSprite>(true);
  strip_->setMask(add<Shape>(Rect(0, 0, options.window.width, options.window.height)));
  if (options.showBtn) {
    const auto addArrow = [this](int direction) {
      const Point at(arrowHome(direction), std::trunc((options_.window.height - kArrowSize) / 2));
      const auto button =
          addAt<ButClass>(at, GameManager::gameLoadAssets + "btn_arrow_", [=, this] { turn(direction); });
      button->setScaleX(-direction);
      button->sound = options_.isSound;
      // The button's usual cool-down of 0.7 s would drop quick taps through the pages.
      button->delayed = 0s;
      return button;
    };
    left_ = addArrow(-1);
    right_ = addArrow(1);
    const auto swipe = [this](int direction) {
      return [=, this] {
        if (arrow(direction)->enabled()) turn(direction);
      };
    };
    make<CMouseMoveLR>(strip_, swipe(-1), swipe(1));
  }
  marker_ = addAt<RSprite>({options.window.width / 2, options.window.height + kMarkerGap});
  update(std::move(pages));
}

double PMoveObjectList::arrowHome(int direction) const {
  return direction < 0 ? -kArrowOutset : options_.window.width + kArrowOutset;
}

void PMoveObjectList::update(std::vector<Ref<DisplayObject>> pages, bool isDispose) {
  isDispose ? strip_->discardChildren() : strip_->removeChildren();
  // Stopped before the strip goes back to 0, or a slide from the former pages would carry the new
  // ones off.
  Tween::kill(strip_);
  strip_->setX(0);
  index_ = 0;
  // The count is read before the page goes in, so pages 500 wide stand at 0, 500 and 1000. Each
  // keeps its own y.
  for (const auto& page : pages) strip_->addChild(page, {strip_->numChildren() * options_.pageWidth, page->y()});

  marker_->disposeChildren();
  const int count = strip_->numChildren();
  if (options_.marker == Marker::Text)
    marker_->addLabel({}, "", {.color = 0x530E06, .size = 30, .align = TextAlign::Center});
  for (int i = 0; i < count && options_.marker == Marker::Dots; ++i) {
    for (const char* picture : {"dian_1.png", "dian_2.png"}) {
      // Three pages put their dots at -60, -20 and 20, a row of 40-wide cells around the marker's
      // origin. Each page adds two pictures, the second over the first, and showMarker() relies on
      // that order.
      marker_->addAt<PBitmapLoader>({(i - count / 2.0) * kDotPitch, 0}, GameManager::gameLoadAssets + picture);
    }
  }
  showPlace();
  emit(EVENT_MOVE_PAGE);
}

void PMoveObjectList::startAutoPlay() {
  // The direction is read from the arrows, which do not exist without showBtn.
  if (!options_.showBtn) return;
  play_ = every(kPlayPeriod, [this] {
    // Turns round at a disabled arrow. With isYoyo three pages run 0, 1, 2, 1, 0; without it the
    // right arrow stays enabled and 2 leads to 0.
    if (!arrow(playDirection_)->enabled()) playDirection_ = -playDirection_;
    turn(playDirection_);
  });
}

void PMoveObjectList::turn(int direction) {
  const int count = strip_->numChildren();
  if (count == 0) return;
  // The count is added so that a step to the left cannot go negative; of four pages, a step right
  // from 3 gives (3 + 1 + 4) % 4 = 0.
  index_ = (index_ + direction + count) % count;
  tween(strip_, 0.5s, {.x = -options_.pageWidth * index_}, {.onComplete = [this] { emit(EVENT_MOVE_PAGE); }});
  showPlace();
  // Starts the period afresh, so a page turned by hand also stays for its full time.
  if (play_.active()) startAutoPlay();
}

void PMoveObjectList::showPlace() {
  showMarker();
  if (!options_.showBtn) return;
  const int last = strip_->numChildren() - 1;
  left_->setEnabled(index_ > 0);
  // On the last page the way leads on to the first unless isYoyo is set. A single page has nowhere
  // to go, so `last > 0` is needed.
  right_->setEnabled(index_ < last || (last > 0 && !options_.isYoyo));
  for (const int direction : {-1, 1}) {
    const Ref<RButton>& button = arrow(direction);
    Tween::kill(button);
    if (!button->enabled()) continue;
    // The bob may have been stopped midway. Starting the next one from there would let the arrow
    // creep outwards with each turn.
    button->setX(arrowHome(direction));
    if (!options_.isYoyo) continue;
    tween(button, 0.5s, {.x = button->x() + direction * kBobDistance},
          {.repeat = TweenOptions::kForever, .yoyo = true});
  }
}

void PMoveObjectList::showMarker() {
  const int count = strip_->numChildren();
  if (options_.marker == Marker::Text)
    marker_->childAt(0).as<TextField>()->setText(concat(count > 0 ? index_ + 1 : 0, "/", count));
  // The odd children are the upper pictures; only the current page's is shown, and the lower ones
  // stay visible.
  for (int i = 0; i < count && options_.marker == Marker::Dots; ++i)
    marker_->childAt(2 * i + 1)->setVisible(i == index_);
}
