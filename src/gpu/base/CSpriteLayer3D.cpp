/*
 * Passes readiness up through nested layers and keeps a picture of a layer once one has been asked
 * for. A report climbs from its source to the first parent that isn't such a layer, and each layer
 * passed redraws its picture if all its children are ready.
 */
#include "gpu/base/CSpriteLayer3D.h"

#include <algorithm>

#include "gpu/GpuStageStart.h"
#include "gpu/base/CTools3D.h"

void CSpriteLayer3D::dispose() {
  // Set first, so that a report raised while the children are being disposed can't start a redraw.
  disposed_ = true;
  renderImage_.reset();
  Sprite::dispose();
}

bool CSpriteLayer3D::CacheIsOK() const {
  return !disposed_ && std::ranges::all_of(children(), [](const Ref<DisplayObject>& child) {
    const auto* waiting = dynamic_cast<const ICache*>(child.get());
    return !waiting || waiting->CacheIsOK();
  });
}

Ref<Image> CSpriteLayer3D::renderImage() {
  if (!renderImage_) {
    // The caller may get the placeholder at first. Later redraws change the texture of this same
    // image, so it need not be fetched again.
    renderImage_ = make<Image>(GpuStageStart::defaultTexture());
    render();
  }
  return renderImage_;
}

void CSpriteLayer3D::reportReadiness(DisplayObject& source) {
  source.emit(Event_CSpriteLayer3D_cache_changer);
  if (auto* layer = dynamic_cast<CSpriteLayer3D*>(source.parent())) {
    layer->render();
    reportReadiness(*layer);
  }
}

void CSpriteLayer3D::render() {
  if (!renderImage_ || !CacheIsOK()) return;
  renderImage_->setTexture(CTools3D::TextureClone(this));
  renderImage_->readjustSize();
}
