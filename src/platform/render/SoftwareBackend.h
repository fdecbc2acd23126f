// Draws quads into an image, without a GL context.
#pragma once

#include <QImage>
#include <QPainter>
#include <deque>
#include <vector>

#include "platform/render/RenderBackend.h"

class SoftwareBackend : public RenderBackend {
 public:
  explicit SoftwareBackend(QImage& target);

  void setClip(const Rect& clip) override;
  void draw(const RenderQuad& quad) override;
  void beginMask(std::span<const RenderQuad> shape) override;
  void endMask() override;
  void beginLayer() override;
  void endLayer(float alpha) override;

 private:
  // An image that stands for an area of the target.
  struct Sheet {
    QImage image;
    QPoint origin;
    QImage coverage;  // Only for a mask.
  };

  void push(QImage image);
  Sheet pop();
  void resumePainting();
  QImage& surface() { return sheets_.empty() ? target_ : sheets_.back().image; }
  QPoint origin() const { return sheets_.empty() ? QPoint() : sheets_.back().origin; }
  QImage clearSheet() const;

  QImage& target_;
  QRect clip_;
  std::deque<Sheet> sheets_;
  QPainter painter_;
};
