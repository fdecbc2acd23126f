#include "ui/effects/RUpgradeMC.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/tween/RestingPose.h"
#include "platform/tween/Tween.h"
#include "ui/alert/PAlertObject.h"
#include "ui/base/Notice.h"
#include "ui/base/OwnSheet.h"
#include "ui/digits/CBmpNum.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemIconBox.h"
#include "ui/message/STextField.h"
#include "ui/tips/CTipsBox.h"

namespace {

constexpr int kLiftAboveMiddle = 150;
constexpr Point kBackgroundPosition{-418, -40};
constexpr double kBannerHeight = 110;
constexpr double kGap = 6;   // Between the banner and what it keeps clear of.
constexpr double kStep = 4;  // Of the search for a clear place.
constexpr int kDigitStyle = 3;
constexpr Rect kLevelSlot{85, -10, 100, 50};
constexpr int kKoreanShift = -255;  // That banner names the level first.
constexpr Duration kEnterTime = 800ms;
constexpr Duration kStandTime = 3s;
constexpr Duration kLeaveTime = 300ms;
constexpr double kRise = 200;
constexpr double kGoneY = -1000;  // Off the screen, where a banner on its way away will be.

// What the banner must not stand over: the dialogs on top of the game, and every text and figure that the screen
// beneath it shows, on either layer, as the amounts of a fight's result that brought the level, and the goods' icons,
// whose counts and names they are: the banner lay over the foot of a result's second row of drops. The frame's bars,
// which stand on every screen, it may pass over, as the news ticker does, but not what stands over them as a sheet of
// its own, as a tip or the tutorial's bubble over a bar's button, nor the floating messages.
bool isText(const DisplayObject& object) {
  return dynamic_cast<const TextField*>(&object) || dynamic_cast<const CBmpNum*>(&object) ||
         dynamic_cast<const ItemIconBox*>(&object) || object.imageName().starts_with("text:");
}

bool standsApart(const DisplayObject& object) {
  return dynamic_cast<const PAlertObject*>(&object) || dynamic_cast<const CTipsBox*>(&object) ||
         OwnSheet::isDeclared(object);
}

void collectObstacles(const DisplayObject& object, std::vector<Rect>& into, bool onBars = false) {
  // What fades in counts already: the amounts of a result come in as the banner does.
  if (!object.visible()) return;
  // Of its own layer, only the floating messages, which tell what came with the level.
  if (&object == GameManager::notMouseBox.get()) {
    for (const auto& child : GameManager::notMouseBox->children()) {
      if (child->visible() && dynamic_cast<const STextField*>(child.get())) into.push_back(child->boundsIn(&object));
    }
    return;
  }
  onBars = (onBars || &object == GameManager::GameLayer.get()) && !standsApart(object);
  if (!onBars && (dynamic_cast<const PAlertObject*>(&object) || isText(object))) {
    if (const Rect box = object.boundsIn(GameManager::notMouseBox); !box.isEmpty()) into.push_back(box);
    return;
  }
  if (const Sprite* sprite = object.asSprite()) {
    for (const auto& child : sprite->children()) collectObstacles(*child, into, onBars);
  }
}

// What shows across the banner's width.
std::vector<Rect> obstacles() {
  const double halfWidth = -kBackgroundPosition.x;
  const double middleX = GameManager::stageWidth / 2.0;
  std::vector<Rect> all;
  collectObstacles(Stage::get().gpuRoot(), all);
  collectObstacles(Stage::get(), all);
  std::erase_if(all,
                [&](const Rect& box) { return box.right() <= middleX - halfWidth || box.x >= middleX + halfWidth; });
  return all;
}

bool clearAt(double y, const std::vector<Rect>& obstacles) {
  const double top = y + kBackgroundPosition.y - kGap;
  const double bottom = y + kBackgroundPosition.y + kBannerHeight + kGap;
  return std::none_of(obstacles.begin(), obstacles.end(),
                      [&](const Rect& box) { return box.y < bottom && top < box.bottom(); });
}

double highest() { return -kBackgroundPosition.y; }

// The banner's middle: its own place, unless it would stand over a dialog there, such as the rewards that brought the
// level, or over a text or figure, whose numbers it would hide. Then the nearest place above or below, within the
// screen, where it stands clear of them all; none where there is no such place.
std::optional<double> clearPlace(const std::vector<Rect>& obstacles) {
  const double placed = GameManager::stageHeight / 2.0 - kLiftAboveMiddle;
  const double lowest = GameManager::stageHeight - kBannerHeight - kBackgroundPosition.y;
  for (double shift = 0; shift <= GameManager::stageHeight; shift += kStep) {
    if (placed - shift >= highest() && clearAt(placed - shift, obstacles)) return placed - shift;
    if (shift > 0 && placed + shift <= lowest && clearAt(placed + shift, obstacles)) return placed + shift;
  }
  return std::nullopt;
}

}  // namespace

void RUpgradeMC::showRUpgradeMC(int kind, int level) {
  // Levels climbed one after the other: the newest banner stands where the last one stood, and takes its place.
  for (const auto& child : std::vector(GameManager::notMouseBox->children())) {
    if (const auto banner = child.as<RUpgradeMC>()) banner->discard();
  }
  // With no clear place, at the screen's top, over its bar at most.
  std::vector<Rect> around = obstacles();
  const double y = clearPlace(around).value_or(highest());
  GameManager::notMouseBox->addAt<RUpgradeMC>({GameManager::stageWidth / 2.0, y}, kind, level)->seen_ =
      std::move(around);
}

RUpgradeMC::RUpgradeMC(int kind, int level) {
  Notice::declare(*this);
  banner_ = add<RSprite>();
  banner_->addImage(kBackgroundPosition, kind == kPlayerLevel ? "assets/images/img/img_upgrade_lev_bg.png"
                                                              : "assets/images/img/img_upgrade_hotel_bg.png");
  const auto digits = banner_->add<CBmpNumEasy>(level, kDigitStyle);
  const int shift = ConfigManager::areaLan == kAreaKorea ? kKoreanShift : 0;
  digits->setPosition(std::trunc(kLevelSlot.center().x - digits->width() / 2) + shift, kLevelSlot.y);

  banner_->setAlpha(0);
  banner_->setScale(4, 5);
  tween(banner_, kEnterTime, {.scale = 1, .alpha = 1}, {.ease = Ease::BackOut});
  leaving_ = tween(banner_, kLeaveTime, {.y = -kRise, .alpha = 0},
                   {.delay = kEnterTime + kStandTime, .onComplete = [this] { discard(); }});
  onFrame([this] { keepClear(); });
  // A check of the screen, which may come before the next frame, judges it where that frame puts it.
  RestingPose::laidBy(*this, [this] {
    const std::vector<Rect> around = obstacles();
    if (!gone_ && around != seen_) setY(placeAmong(around).value_or(kGoneY));
  });
}

std::optional<double> RUpgradeMC::placeAmong(const std::vector<Rect>& around) const {
  return clearAt(y(), around) ? std::optional(y()) : clearPlace(around);
}

// A screen opened beneath the banner while it stands, as a panel that the player turned to: the banner moves to a
// place clear of it, or goes at once where there is none.
void RUpgradeMC::keepClear() {
  std::vector<Rect> around = obstacles();
  if (gone_ || around == seen_) return;
  seen_ = std::move(around);
  if (const std::optional<double> place = placeAmong(seen_)) return setY(*place);
  gone_ = true;
  leaving_ = tween(banner_, kLeaveTime, {.y = -kRise, .alpha = 0}, {.onComplete = [this] { discard(); }});
}
