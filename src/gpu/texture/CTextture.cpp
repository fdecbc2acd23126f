#include "gpu/texture/CTextture.h"

#include <stdexcept>

#include "platform/display/BitmapData.h"
#include "platform/texture/PixelHitArea.h"
#include "ui/loaders/PSwfToBitmapData.h"

CTextture::CTextture(Handler onDone, bool wantsHitArea) : onDone_(std::move(onDone)), wantsHitArea_(wantsHitArea) {}

void CTextture::dispose() {
  hitArea_.reset();
  RefillableTexture::dispose();
}

void CTextture::load(const std::string& url) {
  if (!url.empty()) path_ = url;
  if (path_.empty()) throw std::invalid_argument("CTextture:url没有设置");
  load_ = PSwfToBitmapData::loadBy(*this, path_, AssetReader::kImage, [this](Ref<BitmapData> pixels) { take(pixels); });
}

void CTextture::take(const Ref<BitmapData>& pixels) {
  const bool isReload = pixels && texture();
  if (pixels) {
    upload(*pixels);
    // The copy that the texture draws from is read again from the file when needed, so that its pixels can go once
    // the texture holds them.
    const Ref<BitmapData>& drawn = texture()->bitmapData();
    if (drawn->rect() == pixels->rect()) PSwfToBitmapData::reloadFromSource(drawn);
    if (wantsHitArea_) hitArea_ = make<PixelHitArea>(*texture());
  }
  if (!isReload) onDone_(*this, path_);
}
