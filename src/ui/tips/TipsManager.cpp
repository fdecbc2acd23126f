#include "ui/tips/TipsManager.h"

#include "ui/tips/BasicTips.h"

void TipsManager::binding(Arg<DisplayObject> object, TipsFactory factory) {
  addBinding(object, std::move(factory));
  addMouseHandler(object);
}

void TipsManager::addBinding(Arg<DisplayObject> object, TipsFactory factory) {
  bindingOf(*object).factory = std::move(factory);
}

void TipsManager::addMouseHandler(Arg<DisplayObject> object) {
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

void TipsManager::showTipsByObject(Arg<DisplayObject> object) {
  const Binding* binding = find(object);
  if (binding && binding->factory) showTipsByFun(binding->factory);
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

void TipsManager::click(MouseEvent& event) {
  if (!Tap::within(pressedAt_, event.design)) return;
  DisplayObject* const target = event.targetObject();
  const Binding* binding = find(target);
  const bool heardItself = binding && binding->click.active() && event.currentTarget != event.target;
  if (!heardItself) showTipsByObject(target);
  const auto* sprite = dynamic_cast<RSprite*>(target);
  if (sprite && !sprite->isClickTipsCut) event.stopPropagation();
}
