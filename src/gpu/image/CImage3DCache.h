// A small picture of the shared sheet. One whose path fails never becomes ready.
#pragma once

#include "core/AdaptiveHandler.h"
#include "gpu/base/AwaitedImage.h"

class CImage3DCache : public AwaitedImage {
 public:
  using Handler = AdaptiveHandler<void(CImage3DCache&), Takes<0>, Takes<>>;

  // When the sheet has the picture already, the handler runs inside the constructor.
  explicit CImage3DCache(std::string url, Handler onShown = {});
  // A copy of the pixels goes into the sheet under the key.
  CImage3DCache(std::string key, const BitmapData& pixels, Handler onShown = {});

  const std::string& url() const { return key_; }

 private:
  void await(Handler onShown);

  std::string key_;
};
