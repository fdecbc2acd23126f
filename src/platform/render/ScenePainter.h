// The one walk over the scene graph: it turns a subtree into quads, clips, masks and layers for a back end.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/display/Canvas.h"
#include "platform/display/DisplayObject.h"
#include "platform/render/RenderBackend.h"

class ScenePainter final : public Canvas {
 public:
  // What an object inherits from its ancestors.
  struct Placement {
    Projection transform;
    ColorTransform color;
    BlendMode blendMode = BlendMode::Normal;
    std::optional<Perspective> perspective;  // Its centre is in the coordinates of the object being drawn.
    bool moving = false;
  };

  // Draws within `area` of the back end's target.
  ScenePainter(RenderBackend& backend, const Rect& area);

  // Lets objects that have moved since that stamp keep rasters of a nearby scale.
  void allowStaleRasters(uint64_t movedSince) { movedSince_ = movedSince; }
  // Whether any did, so that another frame should follow.
  bool usedStaleRasters() const { return usedStaleRasters_; }

  // Draws an object as a child of something with that placement.
  void drawChild(const DisplayObject& object, const Placement& parent);
  // Draws an object with this placement instead of its own.
  void drawPlaced(const DisplayObject& object, const Placement& placement);
  void drawBuffer(const BitmapData& pixels, const Placement& placement);

  double scale() const override;
  bool accepts(double rasterScale) override;
  bool isMask() const override { return isMask_; }
  void drawPixels(const BitmapData& pixels, const Rect& source, const Rect& target, QuadStyle style = {}) override;
  void fill(const Rect& target, uint32_t color, double alpha) override;

 private:
  std::vector<RenderQuad> shapeOf(const DisplayObject& mask, const Projection& transform, bool moving);
  template <class Draw>
  void drawWithin(std::span<const RenderQuad> shape, Draw draw);
  void drawMasked(const DisplayObject& object, const Placement& placement);
  void drawComposed(const DisplayObject& object, const Placement& placement);
  void drawFiltered(const DisplayObject& object, const Placement& placement);
  void drawContent(const DisplayObject& object, const Placement& placement);
  void submit(RenderQuad& quad, uint32_t tint, float alpha);

  RenderBackend& backend_;
  Rect clip_;
  const Placement* current_ = nullptr;  // Of the object that is painting.
  bool isMask_ = false;
  uint64_t movedSince_ = std::numeric_limits<uint64_t>::max();
  bool usedStaleRasters_ = false;
};
