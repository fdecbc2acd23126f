/*
 * Swaps one picture of the sheet for another by replacing its child image.
 */
#include "gpu/image/CImage3DCacheUpdate.h"

CImage3DCacheUpdate::CImage3DCacheUpdate(const std::string& url, Handler onShown) : onShown_(std::move(onShown)) {
  update(url);
}

void CImage3DCacheUpdate::update(const std::string& url) {
  if (image_) image_->discard();
  image_ = url.empty() ? nullptr : add<CImage3DCache>(url);
  reportReadiness(*this);
  if (!image_) return;
  // A picture that the sheet had already became ready before anything could listen, so the handler
  // runs here.
  if (image_->CacheIsOK()) return onShown_(*this);
  listen(image_, Event_CSpriteLayer3D_cache_changer, [this] { onShown_(*this); });
}
