#include "view/scene/yunbiao/bg/YunbiaoBG3D.h"

#include "gpu/image/CImageTextture3D.h"
#include "gpu/texture/CTextture.h"

namespace yunbiao {
namespace {

constexpr char kPicture[] = "assets/images/ui/yunbiao/BG.jpg";

}  // namespace

void YunbiaoBG3D::SSStart() {
  texture_ = make<CTextture>([this](CTextture& loaded) {
    if (loaded.texture()) place();
  });
  texture_->load(kPicture);
}

// The screen's left edge is the origin of the GPU layer.
void YunbiaoBG3D::place() {
  if (hasImages()) return;
  for (int i = 0; i < 3; ++i) {
    images_[i] = add<CImageTextture3D>(texture_->texture(), false, kCopyWidth * i, 0);
  }
}

void YunbiaoBG3D::start() {
  frames_ = onFrame([this] { scroll(); });
}

void YunbiaoBG3D::stop() { frames_.cancel(); }

void YunbiaoBG3D::scroll() {
  if (!hasImages()) return;
  for (const auto& image : images_) image->setX(image->x() - kStep);
  // Each copy that has left the screen follows the one before it in the ring.
  for (const int i : {0, 1, 2}) {
    const int before = (i + 2) % 3;
    if (images_[i]->x() <= -kCopyWidth) images_[i]->setX(images_[before]->x() + kCopyWidth);
  }
}

std::array<double, 3> YunbiaoBG3D::positions() const {
  if (!hasImages()) return {};
  return {images_[0]->x(), images_[1]->x(), images_[2]->x()};
}

void YunbiaoBG3D::dispose() {
  stop();
  CSprite3D::dispose();
  images_ = {};
  if (texture_) texture_->dispose();
  texture_ = nullptr;
}

}  // namespace yunbiao
