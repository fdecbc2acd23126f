#include "platform/render/GlTextures.h"

#include <QImage>
#include <QOpenGLContext>
#include <bit>

#include "platform/display/BitmapData.h"

namespace {

constexpr GLenum kBgra = 0x80E1;

// That is how our pixels lie in memory, so such a driver needs no converted copy of them.
bool takesBgra() {
  const QOpenGLContext& context = *QOpenGLContext::currentContext();
  return std::endian::native == std::endian::little &&
         (!context.isOpenGLES() || context.hasExtension("GL_EXT_texture_format_BGRA8888"));
}

}  // namespace

struct GlTextures::Entry {
  ~Entry() { orphans->push_back(id); }

  std::shared_ptr<std::vector<GLuint>> orphans;  // It also tells which context the texture belongs to.
  GLuint id;
  uint64_t stamp;
};

GlTextures::GlTextures(QOpenGLFunctions& gl) : gl_(gl), takesBgra_(takesBgra()) {
  gl_.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide_);
}

GLuint GlTextures::find(const BitmapData& pixels) const {
  const auto* entry = static_cast<const Entry*>(pixels.rendererData.get());
  return entry && entry->orphans == orphans_ && entry->stamp == pixels.stamp() ? entry->id : 0;
}

GLuint GlTextures::upload(const BitmapData& pixels) {
  const GLuint id = copy(pixels);
  pixels.rendererData = std::make_shared<Entry>(orphans_, id, pixels.stamp());
  ++count_;
  return id;
}

GLuint GlTextures::copy(const BitmapData& pixels) {
  QImage image = pixels.image();
  if (const QSize fitting = image.size().boundedTo({longestSide_, longestSide_}); fitting != image.size()) {
    image = image.scaled(fitting, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  if (!takesBgra_) image.convertTo(QImage::Format_RGBA8888_Premultiplied);
  return create(image.width(), image.height(), image.constBits(), takesBgra_ ? kBgra : GL_RGBA);
}

GLuint GlTextures::create(int width, int height, const void* pixels, GLenum order) {
  GLuint id = 0;
  gl_.glGenTextures(1, &id);
  gl_.glBindTexture(GL_TEXTURE_2D, id);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const GLint stored = QOpenGLContext::currentContext()->isOpenGLES() ? order : GL_RGBA;
  gl_.glTexImage2D(GL_TEXTURE_2D, 0, stored, width, height, 0, order, GL_UNSIGNED_BYTE, pixels);
  return id;
}

void GlTextures::deleteOrphans() {
  const int orphans = static_cast<int>(orphans_->size());
  gl_.glDeleteTextures(orphans, orphans_->data());
  count_ -= orphans;
  orphans_->clear();
}
