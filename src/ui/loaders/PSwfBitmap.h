// Shows one picture by its asset path, with pixels of its own. For one that many places show, see CImageCache.
#pragma once

#include <string>

#include "core/AdaptiveHandler.h"
#include "platform/display/Bitmap.h"

class PSwfBitmap : public Bitmap {
 public:
  using LoadedHandler = AdaptiveHandler<void(PSwfBitmap&), Takes<0>, Takes<>>;

  // `onLoaded` runs whenever a path's pixels have arrived. An empty path shows nothing.
  explicit PSwfBitmap(std::string path = {}, double x = 0, double y = 0, LoadedHandler onLoaded = {});

  void dispose() override;

  // Shows nothing until the new picture arrives; an earlier load never does.
  void update(std::string path);
  void updateBitmapData(Ref<BitmapData> pixels);
  const std::string& url() const { return url_; }

  // Places the picture against the layout offset of the screen (see RTools::setXYOffset).
  void setXY(int x, int y, bool isSceneBg = true);

 private:
  std::string url_;
  LoadedHandler onLoaded_;
  UniqueHandle load_;
};
