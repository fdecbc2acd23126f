#include "ui/alert/PAlertMouseEventLayer.h"

namespace {

constexpr auto kRetryDelay = 10ms;

}  // namespace

void PAlertMouseEventLayer::dispose() {
  // Last first, so that each finds its siblings as it left them. One without a home goes with the layer.
  for (; !lifted_.empty(); lifted_.pop_back()) {
    const Lifted& lifted = lifted_.back();
    if (lifted.object->parent() != this || !lifted.homeLifetime.alive()) continue;
    lifted.object->setPosition(lifted.position);
    lifted.home->addChildAt(lifted.object, lifted.index);
  }
  RSprite::dispose();
}

void PAlertMouseEventLayer::addList(std::vector<Ref<DisplayObject>> objects) {
  if (!parent()) {
    after(kRetryDelay, [this, objects] { addList(objects); });
    return;
  }
  for (const auto& object : objects) {
    Sprite* const home = object->parent();
    if (home) {
      lifted_.push_back({object, home, home->lifetime(), object->position(), home->childIndex(object)});
      object->setPosition(home->localTo(this, object->position()));
    }
    addChild(object);
  }
}
