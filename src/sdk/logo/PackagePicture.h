// Loads a picture of the application package for a screen that start-up waits for.
#pragma once

#include "platform/display/BitmapData.h"
#include "ui/loaders/PSwfToBitmapData.h"

// `done` also runs when the picture is missing, with a clear pixel in its place, so that the start goes on.
inline void loadPackagePicture(Object& owner, const std::string& path, PSwfToBitmapData::Handler done) {
  PSwfToBitmapData::loadBy(owner, path, AssetReader::kDirect, [done = std::move(done)](Ref<BitmapData> pixels) {
    done(pixels ? pixels : make<BitmapData>(1, 1, true, 0));
  });
}
