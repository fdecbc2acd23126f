/*
 * Ties a panel factory to a display object, with one map from object to binding for the whole
 * program. Each `show` builds a new panel near the pointer and `hide` discards it. What closes the
 * panel sits in `dismissal_`: first a short timer, then a click listener on the stage.
 */
#include "gpu/tips/CTips3D.h"

#include <algorithm>
#include <map>

#include "core/GameManager.h"
#include "platform/display/Stage.h"
#include "ui/base/OwnSheet.h"
#include "ui/tips/CTips.h"

namespace {

constexpr Point kFromPointer{-2, -2};
constexpr int kRightMargin = 30;
constexpr int kBottomMargin = 10;

using Bindings = std::map<const DisplayObject*, Ref<CTips3D>>;

// Along one axis.
double keptOnStage(double wanted, double length, int stageLength, int margin) {
  // The margin counts only when the panel would overrun. On a stage of 1000, with length 200 and
  // margin 30, a wanted 790 stays, while 900 becomes 770.
  const double place = std::max(wanted, 0.0);
  return place + length > stageLength ? stageLength - length - margin : place;
}

}  // namespace

void CTips3D::binding(Arg<DisplayObject> object, Factory factory, bool isClickClose, bool isMouseEvent) {
  // Must come before the map entry is overwritten, as the earlier binding could not be found by
  // its object afterwards.
  delBinding(object);
  const auto tips = make<CTips3D>(std::move(factory), isClickClose);
  singleton<Bindings>()[object.get()] = tips;
  // The tips holds this listener itself, so the listener takes a plain reference; a `Ref` would
  // let the tips keep itself alive.
  if (isMouseEvent) tips->listen(object, Touch::kEnded, [&self = *tips] { self.show(); });
  // The captured `tips` keeps the binding alive while the map drops it, and the object's address
  // serves only as a key.
  tips->bound_ = object->onDispose([tips, key = object.get()] {
    tips->hide();
    tips->factory_ = nullptr;
    tips->dispose();
    singleton<Bindings>().erase(key);
  });
}

void CTips3D::bindingTxt(Arg<DisplayObject> object, std::string html, int tipsWidth, bool isMouseEvent) {
  // Text tips pass `true` for `isClickClose`, so a click on the tip closes it too.
  binding(
      object, [html = std::move(html), tipsWidth] { return CTips::CreateRTipsText(html, tipsWidth); }, true,
      isMouseEvent);
}

Ref<CTips3D> CTips3D::getCTips(Arg<DisplayObject> object) {
  const Bindings& bindings = singleton<Bindings>();
  const auto found = bindings.find(object.get());
  return found == bindings.end() ? nullptr : found->second;
}

void CTips3D::delBinding(Arg<DisplayObject> object) {
  if (const auto tips = getCTips(object)) tips->close();
}

void CTips3D::show() {
  hide();
  panel_ = factory_ ? factory_() : nullptr;
  if (!panel_) return;
  // It stands over the scene it was opened from, as a tip, wherever the game layer holds it.
  OwnSheet::declare(*panel_);
  // A pointer at (300, 200) puts the panel's corner at (298, 198), so the pointer starts out just
  // inside it.
  const Point wanted = GameManager::gameBox->mouse() + kFromPointer;
  GameManager::gameBox->addChild(panel_,
                                 {keptOnStage(wanted.x, panel_->width(), GameManager::stageWidth, kRightMargin),
                                  keptOnStage(wanted.y, panel_->height(), GameManager::stageHeight, kBottomMargin)});
  // Not at once, or the click of the tap that opened the panel would close it.
  dismissal_ = after(1ms, [this] {
    // Takes the timer's place in the same handle, so `hide` cancels whichever is there.
    dismissal_ = listen(Stage::get(), Mouse::kClick, [this] {
      if (isClickClose_ || !panel_->localBounds().contains(panel_->mouse())) hide();
    });
  });
}

void CTips3D::hide() {
  dismissal_.cancel();
  // `panel_` is emptied before the discard, so a `hide` called during it finds nothing left to do.
  if (const auto panel = std::exchange(panel_, nullptr)) panel->discard();
}
