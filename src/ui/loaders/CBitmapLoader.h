// Shows a picture decoded from bytes, or loaded by its unchanged path or address.
#pragma once

#include <string>

#include "core/AdaptiveHandler.h"
#include "platform/data/Bytes.h"
#include "platform/display/Bitmap.h"

class CBitmapLoader : public Bitmap {
 public:
  using LoadedHandler = AdaptiveHandler<void(CBitmapLoader&), Takes<0>, Takes<>>;

  // With bytes, the path only names the picture. A failed load calls nothing and leaves what is shown.
  explicit CBitmapLoader(std::string path, LoadedHandler onLoaded = {}, Bytes bytes = {});

  void update(std::string path, LoadedHandler onLoaded = {}, Bytes bytes = {});
  const std::string& url() const { return url_; }

 private:
  std::string url_;
  UniqueHandle load_;
};
