#include "ui/tips/TipsManager.h"

#include "platform/text/TextField.h"
#include "ui/alert/PAlert.h"
#include "ui/tips/BasicTips.h"

namespace {

// A child that answers taps by itself keeps them: a button on a bound card, or a link in its text.
bool takesTapsItself(const DisplayObject& object) {
  if (const auto* field = dynamic_cast<const TextField*>(&object)) return field->mouseEnabled();
  return object.hasListener(Mouse::kClick.name) || object.hasListener(Mouse::kDown.name);
}

}  // namespace

void TipsManager::binding(Arg<DisplayObject> object, TipsFactory factory) {
  addBinding(object, std::move(factory));
  addMouseHandler(object);
}

void TipsManager::addBinding(Arg<DisplayObject> object, TipsFactory factory) {
  bindingOf(*object).factory = std::move(factory);
}

void TipsManager::addMouseHandler(Arg<DisplayObject> object) {
  // Containers ignore the pointer unless asked, and a bound one that did would never hear its tap.
  object->setMouseEnabled(true);
  Binding& binding = bindingOf(*object);
  binding.press = object->on(Mouse::kDown, [this](const MouseEvent& event) { pressedAt_ = event.design; });
  binding.click = object->on(Mouse::kClick, [this](MouseEvent& event) { click(event); });
}

void TipsManager::removeMouseHandler(Arg<DisplayObject> object) {
  if (Binding* binding = find(object)) {
    binding->press.cancel();
    binding->click.cancel();
  }
}

void TipsManager::delBinding(Arg<DisplayObject> object) {
  if (Binding* binding = find(object)) binding->factory = nullptr;
}

void TipsManager::delBindingList(const std::vector<Ref<DisplayObject>>& objects) {
  for (const auto& object : objects) delBinding(object);
}

bool TipsManager::opensTip(const DisplayObject& object) const {
  const auto found = bindings_.find(&object);
  return found != bindings_.end() && found->second.factory && found->second.click.active();
}

void TipsManager::showTipsByObject(Arg<DisplayObject> object) {
  const Binding* binding = find(object);
  if (!binding || !binding->factory) return;
  showTipsByFun(binding->factory);
  if (!tips_ || !tips_->parent()) return;
  for (const DisplayObject* above = object.get(); above; above = above->parent())
    if (const auto* dialog = dynamic_cast<const PAlert*>(above)) {
      tips_->keepWithin(dialog->boundsIn(tips_->parent()));
      return;
    }
}

void TipsManager::showTipsByFun(TipsFactory factory) {
  hide();
  tips_ = factory();
}

void TipsManager::hide() {
  if (tips_ && tips_->parent()) tips_->hide();
}

TipsManager::Binding& TipsManager::bindingOf(DisplayObject& object) {
  const auto [entry, isNew] = bindings_.try_emplace(&object);
  if (isNew) object.onDispose([this, key = &object] { bindings_.erase(key); });
  return entry->second;
}

TipsManager::Binding* TipsManager::find(Arg<DisplayObject> object) {
  const auto found = bindings_.find(object.get());
  return found == bindings_.end() ? nullptr : &found->second;
}

// The tap belongs to the bound object nearest the finger: the object itself, or the one whose picture, count or
// name was tapped. A nearer binding, or a child that answers taps by itself, keeps it.
const DisplayObject* TipsManager::tappedBinding(const MouseEvent& event) const {
  const auto* const listener = dynamic_cast<const DisplayObject*>(event.currentTarget);
  for (const DisplayObject* object = event.targetObject(); object; object = object->parent()) {
    const auto bound = bindings_.find(object);
    if (bound != bindings_.end() && bound->second.factory && bound->second.click.active()) return object;
    if (object == listener || takesTapsItself(*object)) return nullptr;
  }
  return nullptr;
}

void TipsManager::click(MouseEvent& event) {
  if (!Tap::within(pressedAt_, event.design)) return;
  auto* const object = dynamic_cast<DisplayObject*>(event.currentTarget);
  if (!object || tappedBinding(event) != object) return;
  showTipsByObject(object);
  const auto* sprite = dynamic_cast<RSprite*>(object);
  if (sprite && !sprite->isClickTipsCut) event.stopPropagation();
}
