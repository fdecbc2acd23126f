#include "gpu/image/CImage3D.h"

#include "gpu/GpuStageStart.h"
#include "gpu/texture/CTextture.h"

CImage3D::CImage3D(const std::string& url, double x, double y, Handler onShown, BlendMode blendMode)
    : onShown_(std::move(onShown)), pictureBlendMode_(blendMode) {
  setPosition(x, y);
  update(url);
}

void CImage3D::dispose() {
  dropSource();
  AwaitedImage::dispose();
}

void CImage3D::update(const std::string& url) {
  dropSource();
  setTexture(GpuStageStart::defaultTexture());
  if (!url.empty()) {
    source_ = make<CTextture>(guard([this](CTextture& source) { take(source.texture()); }));
    source_->load(url);
  }
  setCacheIsOK(url.empty());
}

void CImage3D::dropSource() {
  if (source_) source_->dispose();
  source_.reset();
}

// The picture goes up before the report, or a layer that renders itself on it would do so without the picture.
void CImage3D::take(const Ref<Texture>& picture) {
  if (!picture) return setCacheIsOK(true);
  showTexture(picture);
  setBlendMode(pictureBlendMode_);
  setCacheIsOK(true);
  onShown_(*this);
}
