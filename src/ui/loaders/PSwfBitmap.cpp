/*
 * Each update clears the picture and starts a load whose handle takes the place of the earlier
 * one, so pixels of an abandoned path cannot arrive over a newer one.
 */
#include "ui/loaders/PSwfBitmap.h"

#include "platform/data/Numbers.h"
#include "ui/loaders/PSwfToBitmapData.h"
#include "ui/rtools/Display.h"

PSwfBitmap::PSwfBitmap(std::string path, double x, double y, LoadedHandler onLoaded) : onLoaded_(std::move(onLoaded)) {
  setPosition(toInt(x), toInt(y));
  update(std::move(path));
}

void PSwfBitmap::dispose() {
  onLoaded_ = nullptr;
  Bitmap::dispose();
}

void PSwfBitmap::update(std::string path) {
  url_ = std::move(path);
  setBitmapData(nullptr);
  load_ = PSwfToBitmapData::load(*this, url_, [this](Ref<BitmapData> pixels) {
    setBitmapData(std::move(pixels));
    LoadedHandler{onLoaded_}(*this);  // A copy, because the handler may dispose the picture.
  });
}

void PSwfBitmap::updateBitmapData(Ref<BitmapData> pixels) {
  // Otherwise a load still under way would later replace the pixels given here.
  load_.cancel();
  setBitmapData(std::move(pixels));
}

void PSwfBitmap::setXY(int x, int y, bool isSceneBg) { RTools::setXYOffset(*this, x, y, isSceneBg); }
