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

double fit(double wanted, double length, double screen, double margin) {
  return std::max(0.0, wanted + length > screen ? screen - length - margin : wanted);
}

}  // namespace

void CTips::binding(Arg<DisplayObject> object, Factory factory, bool isClickClose, bool isMouseEvent) {
  delBinding(object);
  const auto tips = bindings()[object.get()] = make<CTips>(std::move(factory), isClickClose);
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
  const Point wanted = GameManager::gameBox->mouse() - Point(2, 2);
  GameManager::gameBox->addChild(display_,
                                 {fit(wanted.x, display_->width(), GameManager::stageWidth, kEdgeMargin.x),
                                  fit(wanted.y, display_->height(), GameManager::stageHeight, kEdgeMargin.y)});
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
