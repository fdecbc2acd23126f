// A large picture by its path, in a texture of its own.
#pragma once

#include "core/AdaptiveHandler.h"
#include "gpu/base/AwaitedImage.h"

class CTextture;

class CImage3D : public AwaitedImage {
 public:
  using Handler = AdaptiveHandler<void(CImage3D&), Takes<0>, Takes<>>;

  // With an empty path, or after a failed load, the image is ready and blank, and the handler does not run.
  explicit CImage3D(const std::string& url, double x = 0, double y = 0, Handler onShown = {},
                    BlendMode blendMode = BlendMode::Normal);
  void dispose() override;

  void update(const std::string& url);
  // Whether it was given a path, however the load went.
  bool isImage() const { return static_cast<bool>(source_); }

 private:
  void dropSource();
  void take(const Ref<Texture>& picture);

  Handler onShown_;
  BlendMode pictureBlendMode_;
  Ref<CTextture> source_;
};
