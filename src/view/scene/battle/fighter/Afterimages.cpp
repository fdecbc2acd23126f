/*
 * Adds half-transparent still copies of a body to a layer, and on request removes those older than
 * 300 ms.
 */
#include "view/scene/battle/fighter/Afterimages.h"

#include "platform/base/Loop.h"
#include "platform/display/Sprite.h"
#include "platform/texture/Image.h"

namespace {

constexpr int kLifeMilliseconds = 300;
constexpr double kAlpha = 0.5;

}  // namespace

Afterimages::Afterimages(Ref<Sprite> layer) : layer_(std::move(layer)) {}

Afterimages::~Afterimages() = default;

void Afterimages::leave(const Image& body, bool mirrored) {
  if (!body.texture()) return;
  const auto copy = layer_->addAt<Image>(body.localTo(layer_), body.texture());
  copy->setScaleX(mirrored ? -1 : 1);
  copy->setAlpha(kAlpha);
  trail_.push_back({copy, Loop::now() + kLifeMilliseconds});
}

void Afterimages::removeExpired() {
  // Copies share one lifetime and are appended in turn, so the oldest is in front and the loop may
  // stop at the first unexpired one.
  while (!trail_.empty() && trail_.front().date <= Loop::now()) {
    trail_.front().image->discard();
    trail_.pop_front();
  }
}
