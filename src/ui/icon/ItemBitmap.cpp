/*
 * Shows one picture at a time, loaded from a path or given as pixels. Both ways first clear the
 * old content, then add the picture and, for a quality, the fragment mark above it. Only the path
 * way reports through `onLoaded_`.
 */
#include "ui/icon/ItemBitmap.h"

#include "platform/data/Strings.h"
#include "ui/icon/FadeIn.h"
#include "ui/loaders/CImageCache.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/ToolBarSheet.h"

ItemBitmap::ItemBitmap(std::string url, double x, double y, Action onLoaded, int colors)
    : onLoaded_(std::move(onLoaded)) {
  setPosition(x, y);
  update(std::move(url), colors);
}

void ItemBitmap::update(std::string url, int colors) {
  empty();
  url_ = std::move(url);
  if (url_.empty()) return;
  add<CImageCache>(url_, [this, colors](bool waited) {
    // Only a picture that had to be waited for fades in.
    if (waited) fade_ = fadeIn(*this);
    // The picture is child 0 because `empty` removed everything before it was added.
    addFragmentMark(*childAt(0).as<Bitmap>(), colors);
    if (onLoaded_) onLoaded_();
  });
}

void ItemBitmap::updateBitmapData(Ref<BitmapData> pixels, int colors) {
  empty();
  url_.clear();
  addFragmentMark(*add<Bitmap>(std::move(pixels)), colors);
  fade_ = fadeIn(*this);
}

void ItemBitmap::empty() {
  disposeChildren();
  // The fade is stopped before the alpha is restored, or it would go on changing it.
  fade_.cancel();
  setAlpha(1);
}

void ItemBitmap::addFragmentMark(Bitmap& picture, int colors) {
  if (colors == kNoMark || colors == 0) return;
  ToolBarSheet::whenReady(picture, [this, &picture, colors](CBigImages& sheet) {
    // The crack is stretched to the picture, while the quality mark keeps its own size and is left
    // out if the sheet lacks it.
    addPicture({}, sheet, "crack")->setSize(picture.width(), picture.height());
    if (const std::string mark = concat("colors_", colors); sheet.hasImg(mark)) addPicture({}, sheet, mark);
  });
}
