// A picture of the shared sheet that can be swapped for another.
#pragma once

#include "gpu/base/CSprite3D.h"
#include "gpu/image/CImage3DCache.h"

class CImage3DCacheUpdate : public CSprite3D {
 public:
  using Handler = AdaptiveHandler<void(CImage3DCacheUpdate&), Takes<0>, Takes<>>;

  // The handler runs for each picture shown; inside the call when the sheet has it already.
  explicit CImage3DCacheUpdate(const std::string& url = {}, Handler onShown = {});

  // An empty path shows nothing.
  void update(const std::string& url);
  std::string url() const { return image_ ? image_->url() : std::string(); }

 private:
  Handler onShown_;
  Ref<CImage3DCache> image_;
};
