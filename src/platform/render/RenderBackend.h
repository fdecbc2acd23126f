// What the scene painter draws on: quads, in the pixels of the target, under nested masks and layers.
#pragma once

#include <cstdint>
#include <span>

#include "platform/display/Color.h"
#include "platform/render/Projection.h"

class BitmapData;

struct RenderQuad {
  // The area that `transform` places.
  Rect extent() const { return {0, 0, source.width, source.height}; }

  const BitmapData* pixels = nullptr;  // Without pixels the quad is white, before `color` is applied.
  Rect source;
  Projection transform;
  ColorTransform color;
  BlendMode blendMode = BlendMode::Normal;  // Never `Layer`.
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Limits all that follows to a rectangle of whole pixels within the target. Each pair of calls below begins and ends
  // under the same clip, and works on that area.
  virtual void setClip(const Rect& clip) = 0;
  virtual void draw(const RenderQuad& quad) = 0;
  // Until `endMask`, drawing shows only as far as the shape is opaque.
  virtual void beginMask(std::span<const RenderQuad> shape) = 0;
  virtual void endMask() = 0;
  // Drawing goes to a clear sheet, which `endLayer` lays over what was there.
  virtual void beginLayer() = 0;
  virtual void endLayer(float alpha) = 0;

  // Whether textures outlive the frame, so that filling them ahead of their first frame helps.
  virtual bool keepsTextures() const { return false; }
  // Fills at most `budget` more pixels of the picture's texture and takes them off it; true once the texture is full.
  virtual bool fillAhead(const BitmapData& /*pixels*/, int64_t& /*budget*/) { return true; }
};

// Whether the transform does no more than multiply each channel by 0 to 1.
inline bool onlyDims(const ColorTransform& c) {
  const auto dims = [](float factor) { return factor >= 0 && factor <= 1; };
  return dims(c.red) && dims(c.green) && dims(c.blue) && dims(c.alpha) && c.redOffset == 0 && c.greenOffset == 0 &&
         c.blueOffset == 0 && c.alphaOffset == 0;
}
