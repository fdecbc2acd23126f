// Shows a texture. Its whole rectangle takes touches, unless it has a hit area.
#pragma once

#include "platform/texture/Quad.h"
#include "platform/texture/Texture.h"

class PixelHitArea;

class Image : public Quad {
 public:
  // Without a texture it shows nothing.
  explicit Image(Ref<Texture> texture = nullptr);
  void dispose() override;

  const Ref<Texture>& texture() const { return texture_; }
  // The new picture is stretched over the old one's size, if there was one, until `readjustSize`.
  void setTexture(Ref<Texture> texture);
  void readjustSize();
  // Only where the map is solid does the image take touches.
  void setHitArea(Ref<PixelHitArea> area);

  bool contentContains(Point local) const override;
  void paint(Canvas& canvas) const override;
  uint64_t contentStamp() const override;
  std::string imageName() const override;

 private:
  Ref<Texture> texture_;
  Ref<PixelHitArea> hitArea_;
};
