#include "ui/tips/CTips.h"

#include <algorithm>
#include <map>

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

// Where a tip of `size` stands about what it explains: below it, else above it, else beside it, so that the figure
// it tells more of stays in sight. The pointer gives the other axis. Only where none of these fits does it cover.
Point besideSubject(const Rect& subject, Point pointer, Size size, Size screen) {
  const double x = fit(pointer.x, size.width, screen.width, kEdgeMargin.x);
  const double y = fit(pointer.y, size.height, screen.height, kEdgeMargin.y);
  if (subject.bottom() + kSubjectGap + size.height <= screen.height) return {x, subject.bottom() + kSubjectGap};
  if (subject.y - kSubjectGap - size.height >= 0) return {x, subject.y - kSubjectGap - size.height};
  if (subject.right() + kSubjectGap + size.width <= screen.width) return {subject.right() + kSubjectGap, y};
  if (subject.x - kSubjectGap - size.width >= 0) return {subject.x - kSubjectGap - size.width, y};
  return {x, y};
}

}  // namespace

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
      display_, subject_ ? besideSubject(subject_->boundsIn(GameManager::gameBox), pointer, size, screen)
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
