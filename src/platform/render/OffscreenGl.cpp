/*
 * Draws stage frames into a framebuffer object on a context without a window; the framebuffer is
 * kept between frames until another size is bound, and its pixels are read back from there.
 */
#include "platform/render/OffscreenGl.h"

#include "platform/display/Stage.h"
#include "platform/render/StageRenderer.h"

std::unique_ptr<OffscreenGl> OffscreenGl::create(OffscreenGl* sharing) {
  auto gl = std::make_unique<OffscreenGl>();
  if (sharing) gl->context_.setShareContext(&sharing->context_);
  if (!gl->context_.create()) return nullptr;
  gl->surface_.create();
  if (!gl->context_.makeCurrent(&gl->surface_)) return nullptr;
  gl->backend_ = std::make_unique<GlBackend>();
  return gl;
}

OffscreenGl::~OffscreenGl() {
  // The framebuffer is destroyed after this body but before the context, which must be current for
  // its GL objects to go.
  if (backend_) context_.makeCurrent(&surface_);
}

void OffscreenGl::bind(QSize size) {
  context_.makeCurrent(&surface_);
  if (!framebuffer_ || framebuffer_->size() != size) framebuffer_ = std::make_unique<QOpenGLFramebufferObject>(size);
  framebuffer_->bind();
}

void OffscreenGl::drawStage(StageRenderer& renderer) {
  const Stage& stage = Stage::get();
  const QSize size(stage.stageWidth(), stage.stageHeight());
  bind(size);
  backend_->beginFrame(size, stage.backgroundColor());
  renderer.drawFrame(*backend_);
  backend_->endFrame();
}

QImage OffscreenGl::readPixels() const {
  // As on a screen, the alpha that drawing has left behind does not count.
  QImage image = framebuffer_->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Relabelling leaves the colour bytes alone: a red of 128 at alpha 128 stays 128, where
  // unpremultiplying would raise it to 255.
  image.reinterpretAsFormat(QImage::Format_ARGB32);
  return image.convertToFormat(QImage::Format_RGB32);
}
