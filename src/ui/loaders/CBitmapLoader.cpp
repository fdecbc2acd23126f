/*
 * Decodes the given bytes, or else loads the path, and shows the result on this bitmap.
 */
#include "ui/loaders/CBitmapLoader.h"

#include "ui/loaders/PSwfToBitmapData.h"

CBitmapLoader::CBitmapLoader(std::string path, LoadedHandler onLoaded, Bytes bytes) {
  update(std::move(path), std::move(onLoaded), std::move(bytes));
}

void CBitmapLoader::update(std::string path, LoadedHandler onLoaded, Bytes bytes) {
  url_ = std::move(path);
  // Comes before both branches, so that an earlier load cannot replace the newer picture, even
  // when nothing new is loaded.
  load_.cancel();
  const auto show = [this, onLoaded = std::move(onLoaded)](Ref<BitmapData> pixels) {
    if (!pixels) return;
    setBitmapData(std::move(pixels));
    onLoaded(*this);
  };
  if (!bytes.empty()) {
    load_ = PSwfToBitmapData::decode(*this, std::move(bytes), url_, show);
  } else if (!url_.empty()) {
    load_ = PSwfToBitmapData::loadBy(*this, url_, AssetReader::kDirect, show);
  }
}
