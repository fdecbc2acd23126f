// Shows a picture by its address, or by its unchanged path in the package. At most five load at a time in the whole
// application; the others wait their turn.
#pragma once

#include <string>

#include "core/AdaptiveHandler.h"
#include "platform/display/Bitmap.h"

class PBitmapLoader : public Bitmap {
 public:
  using LoadedHandler = AdaptiveHandler<void(PBitmapLoader&), Takes<0>, Takes<>>;

  // A failed load shows nothing and calls nothing.
  explicit PBitmapLoader(std::string url, double x = 0, double y = 0, bool autoLoad = true,
                         LoadedHandler onLoaded = {});

  void update(std::string url, double x = 0, double y = 0, bool autoLoad = true, LoadedHandler onLoaded = {});
  void loadURL(std::string url, bool autoLoad = true);
  void load();
  const std::string& url() const { return url_; }
  bool isWaiting() const { return place_.active() && !load_.active(); }

 private:
  static void startWaitingLoaders();
  void startLoader();

  std::string url_;
  LoadedHandler onLoaded_;
  UniqueHandle place_;  // In the line of loaders.
  UniqueHandle load_;
};
