#include "ui/grid9/PGrid9BasicPanel.h"

#include "platform/data/Numbers.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/loaders/cache/CCache.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr char kDefaultPath[] = "assets/images/img/img_guid9.png";

bool isInToolBarSheet(std::string_view key) {
  return key == PGrid9BasicPanel::kDefaultKey || key == "img_guid9_2" || key == "img_tips";
}

// A panel given a picture's path and no key is named after that picture: the default key stands for the default
// picture only, so that a panel asked for another one does not take the tool bar's frame in its place.
std::string keyFor(std::string_view path, std::string key) {
  if (!key.empty()) return key;
  if (path.empty()) return PGrid9BasicPanel::kDefaultKey;
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  const std::string_view stem = name.substr(0, name.find('.'));
  // A path made of a folder and an ending around an empty name names no picture: the default frame, as before.
  return stem.empty() ? PGrid9BasicPanel::kDefaultKey : std::string(stem);
}

}  // namespace

PGrid9BasicPanel::PGrid9BasicPanel(double width, double height, const Padding& padding, std::string path,
                                   std::string key, bool notLoad)
    : size_(toInt(width), toInt(height)), padding_(padding), key_(keyFor(path, std::move(key))) {
  const Ref<CBigImages> sheet = isInToolBarSheet(key_) ? toolBarSheet() : nullptr;
  if (sheet && sheet->hasImg(key_)) {
    init(sheet->getBitmapData(key_));
  } else if (!notLoad) {
    // Through the shared pictures, so that the rows of a list that share a background load it once.
    CCache::cache().use(*this, path.empty() ? kDefaultPath : path, [this](Ref<BitmapData> picture) {
      if (picture) init(std::move(picture));
    });
  }
}

void PGrid9BasicPanel::dispose() {
  slices_ = {};
  RSprite::dispose();
}

void PGrid9BasicPanel::init(Ref<BitmapData> picture) {
  if (!slices_.isBound()) slices_.bind(std::move(picture), padding_);
  redraw();
}

void PGrid9BasicPanel::update(double width, double height) {
  size_ = {toInt(width), toInt(height)};
  redraw();
}

void PGrid9BasicPanel::redraw() {
  discardChildren();
  if (slices_.isBound()) add<GridBitmapShape>(slices_)->draw(size_.width, size_.height);
}
