/*
 * Loads a picture and swaps it in as a child only once its pixels are there.
 */
#include "ui/loaders/RImgLoader.h"

#include "ui/loaders/PSwfToBitmapData.h"

RImgLoader::RImgLoader(std::string url, Action onLoaded) { update(std::move(url), std::move(onLoaded)); }

void RImgLoader::update(std::string url, Action onLoaded) {
  disposeChildren();
  // Comes before the test for an empty address, so that clearing the container also stops a load
  // under way.
  load_.cancel();
  if (url.empty()) return;
  onLoaded_ = std::move(onLoaded);
  load(std::move(url));
}

void RImgLoader::load(std::string url) {
  url_ = std::move(url);
  load_ = PSwfToBitmapData::loadBy(*this, url_, AssetReader::kDirect, [this](Ref<BitmapData> pixels) {
    if (!pixels) return;
    disposeChildren();
    picture_ = add<Bitmap>(std::move(pixels));
    if (const Action onLoaded = onLoaded_) onLoaded();
  });
}
