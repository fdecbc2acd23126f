/*
 * Draws a texture over the box kept by Quad, with the quad's colour as tint. The box is apart from
 * the texture's size, so painting and hit tests both scale between the two.
 */
#include "platform/texture/Image.h"

#include <algorithm>

#include "platform/texture/PixelHitArea.h"

Image::Image(Ref<Texture> texture) : Quad(0, 0) { setTexture(std::move(texture)); }

void Image::dispose() {
  setTexture(nullptr);
  hitArea_.reset();
  Quad::dispose();
}

void Image::setTexture(Ref<Texture> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  // The constructor starts from a box of 0 by 0, so this is where a first texture gives the image
  // its size.
  if (contentBounds().size() == Size()) readjustSize();
  contentChanged();
}

void Image::readjustSize() { setBox(texture_ ? texture_->size() : Size()); }

void Image::setHitArea(Ref<PixelHitArea> area) { hitArea_ = std::move(area); }

bool Image::contentContains(Point local) const {
  const Rect box = contentBounds();
  if (!texture_ || !box.contains(local)) return false;
  // The point is scaled from the box to the map's units: 50 in a box 200 wide is 20 on a map 80
  // wide.
  return !hitArea_ ||
         hitArea_->contains({local.x / box.width * hitArea_->width(), local.y / box.height * hitArea_->height()});
}

void Image::paint(Canvas& canvas) const {
  if (texture_) texture_->paint(canvas, {0, 0, texture_->width(), texture_->height()}, contentBounds(), color());
}

uint64_t Image::contentStamp() const { return std::max(Quad::contentStamp(), texture_ ? texture_->stamp() : 0); }

std::string Image::imageName() const { return texture_ ? texture_->name() : std::string(); }
