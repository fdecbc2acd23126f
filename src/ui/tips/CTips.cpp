#include "ui/tips/CTips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "core/GameManager.h"
#include "platform/display/Stage.h"
#include "ui/tips/CommonTipsData.h"
#include "ui/tips/RTips.h"

namespace {

constexpr Point kEdgeMargin{30, 10};

using Bindings = std::map<const DisplayObject*, Ref<CTips>>;

Bindings& bindings() { return singleton<Bindings>(); }

void unbind(const DisplayObject* object) {
  if (const auto entry = bindings().extract(object)) entry.mapped()->dispose();
}

constexpr double kSubjectGap = 4;

double fit(double wanted, double length, double screen, double margin) {
  return std::max(0.0, wanted + length > screen ? screen - length - margin : wanted);
}

std::vector<Weak<DisplayObject>>& keptClear() { return singleton<std::vector<Weak<DisplayObject>>>(); }

// The boxes of the controls that the tips keep clear of, where they show.
std::vector<Rect> clearBoxes() {
  std::erase_if(keptClear(), [](const Weak<DisplayObject>& control) { return !control.lock(); });
  std::vector<Rect> boxes;
  for (const auto& kept : keptClear()) {
    const auto control = kept.lock();
    if (control->isShown()) boxes.push_back(control->boundsIn(GameManager::gameBox));
  }
  return boxes;
}

// Where a tip of `size` stands about what it explains: below it, else above it, else beside it, so that the figure
// it tells more of stays in sight. The pointer gives the other axis, along which the tip slides where that keeps it
// off a control that it must not hide (a screen's Back button at the corner below it). Only where none of these fits
// does it cover.
Point besideSubject(const Rect& subject, Point pointer, Size size, Size screen, const std::vector<Rect>& clear) {
  const double x = fit(pointer.x, size.width, screen.width, kEdgeMargin.x);
  const double y = fit(pointer.y, size.height, screen.height, kEdgeMargin.y);
  const auto clearAt = [&](Point at) {
    const Rect box{at.x, at.y, size.width, size.height};
    return std::none_of(clear.begin(), clear.end(), [&](const Rect& control) { return control.intersects(box); });
  };
  // The place, or the nearest along its free axis that keeps clear, within the screen.
  const auto cleared = [&](Point at, bool acrossFree) -> std::optional<Point> {
    if (clearAt(at)) return at;
    std::optional<Point> best;
    for (const Rect& control : clear) {
      for (const double along :
           acrossFree ? std::array{control.x - kSubjectGap - size.width, control.right() + kSubjectGap}
                      : std::array{control.y - kSubjectGap - size.height, control.bottom() + kSubjectGap}) {
        const Point moved = acrossFree ? Point{along, at.y} : Point{at.x, along};
        const double end = acrossFree ? moved.x + size.width : moved.y + size.height;
        if ((acrossFree ? moved.x : moved.y) < 0 || end > (acrossFree ? screen.width : screen.height)) continue;
        if (!clearAt(moved)) continue;
        const auto distance = [&](Point p) { return std::abs(p.x - at.x) + std::abs(p.y - at.y); };
        if (!best || distance(moved) < distance(*best)) best = moved;
      }
    }
    return best;
  };
  std::vector<std::pair<Point, bool>> places;
  if (subject.bottom() + kSubjectGap + size.height <= screen.height)
    places.push_back({{x, subject.bottom() + kSubjectGap}, true});
  if (subject.y - kSubjectGap - size.height >= 0) places.push_back({{x, subject.y - kSubjectGap - size.height}, true});
  if (subject.right() + kSubjectGap + size.width <= screen.width)
    places.push_back({{subject.right() + kSubjectGap, y}, false});
  if (subject.x - kSubjectGap - size.width >= 0) places.push_back({{subject.x - kSubjectGap - size.width, y}, false});
  for (const auto& [at, acrossFree] : places) {
    if (const auto found = cleared(at, acrossFree)) return *found;
  }
  return places.empty() ? Point{x, y} : places.front().first;
}

}  // namespace

void CTips::keepClearOf(DisplayObject& control) { keptClear().emplace_back(&control); }

void CTips::binding(Arg<DisplayObject> object, Factory factory, bool isClickClose, bool isMouseEvent) {
  delBinding(object);
  const auto tips = bindings()[object.get()] = make<CTips>(std::move(factory), isClickClose);
  tips->subject_ = object.get();
  tips->objectDisposal_ = object->onDispose([key = object.get()] { unbind(key); });
  if (!isMouseEvent) return;
  tips->onTap_ = true;
  object->setMouseEnabled(true);  // Containers ignore the pointer unless asked.
  tips->listen(object, Mouse::kClick, [tips = tips.get()] { tips->show(); });
}

void CTips::bindingTxt(Arg<DisplayObject> object, std::string html, int width) {
  binding(object, [html = std::move(html), width] { return CreateRTipsText(html, width); });
}

Ref<CTips> CTips::getCTips(Arg<DisplayObject> object) {
  const auto found = bindings().find(object.get());
  return found == bindings().end() ? nullptr : found->second;
}

bool CTips::opensOnTap(const DisplayObject& object) {
  const auto found = bindings().find(&object);
  return found != bindings().end() && found->second->onTap_ && found->second->factory_;
}

void CTips::delBinding(Arg<DisplayObject> object) { unbind(object.get()); }

Ref<DisplayObject> CTips::CreateRTipsText(std::string html, int width) {
  return CreateRTipsData(make<CommonTipsData>(std::move(html)), width);
}

Ref<DisplayObject> CTips::CreateRTipsData(Ref<RTipsData> description, int width) {
  const auto panel = make<RTips>();
  panel->update(std::move(description), width);
  return panel;
}

void CTips::dispose() {
  hide();
  factory_ = nullptr;
  objectDisposal_.cancel();
  Object::dispose();
}

void CTips::show() {
  hide();
  if (factory_) display_ = factory_();
  if (!display_) return;
  const Point pointer = GameManager::gameBox->mouse() - Point(2, 2);
  const Size size{display_->width(), display_->height()};
  const Size screen{double(GameManager::stageWidth), double(GameManager::stageHeight)};
  GameManager::gameBox->addChild(
      display_, subject_ ? besideSubject(subject_->boundsIn(GameManager::gameBox), pointer, size, screen, clearBoxes())
                         : Point{fit(pointer.x, size.width, screen.width, kEdgeMargin.x),
                                 fit(pointer.y, size.height, screen.height, kEdgeMargin.y)});
  // Not at once, for the click that opened it has yet to reach the stage. The display owns the listener, and the
  // binding ends it on hiding, for a display that outlives its hiding would otherwise keep listening.
  arming_ = display_->after(1ms, guard([this] {
                              outsideTap_ =
                                  display_->listen(Stage::get(), Mouse::kClick, guard([this] {
                                                     if (!display_) return;  // Hidden during this very tap.
                                                     const Rect box{0, 0, display_->width(), display_->height()};
                                                     if (clickClose_ || !box.contains(display_->mouse())) hide();
                                                   }));
                            }));
}

void CTips::hide() {
  arming_.cancel();
  outsideTap_.cancel();
  if (display_) display_->discard();
  display_.reset();
}
