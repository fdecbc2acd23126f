// A GL context with a framebuffer and no window, for screenshots, tests and measurements.
#pragma once

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <memory>

#include "platform/render/GlBackend.h"

class StageRenderer;

class OffscreenGl {
 public:
  // Empty where there is no OpenGL.
  // `sharing` lends it its textures.
  static std::unique_ptr<OffscreenGl> create(OffscreenGl* sharing = nullptr);
  ~OffscreenGl();

  // Makes the context current, with a framebuffer of that size bound.
  void bind(QSize size);
  void drawStage(StageRenderer& renderer);
  QImage readPixels() const;
  GlBackend& backend() { return *backend_; }

 private:
  QOffscreenSurface surface_;
  QOpenGLContext context_;
  std::unique_ptr<QOpenGLFramebufferObject> framebuffer_;
  std::unique_ptr<GlBackend> backend_;
};
