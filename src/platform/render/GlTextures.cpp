#include "platform/render/GlTextures.h"

#include <QImage>

#include "platform/display/BitmapData.h"

struct GlTextures::Entry {
  ~Entry() { orphans->push_back(id); }

  std::shared_ptr<std::vector<GLuint>> orphans;  // It also tells which context the texture belongs to.
  GLuint id;
  uint64_t stamp;
};

GlTextures::GlTextures(QOpenGLFunctions& gl) : gl_(gl) { gl_.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide_); }

GLuint GlTextures::find(const BitmapData& pixels) const {
  const auto* entry = static_cast<const Entry*>(pixels.rendererData.get());
  return entry && entry->orphans == orphans_ && entry->stamp == pixels.stamp() ? entry->id : 0;
}

GLuint GlTextures::upload(const BitmapData& pixels) {
  QImage image = pixels.image();
  if (const QSize fitting = image.size().boundedTo({longestSide_, longestSide_}); fitting != image.size()) {
    image = image.scaled(fitting, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  image = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  const GLuint id = create(image.width(), image.height(), image.constBits());
  pixels.rendererData = std::make_shared<Entry>(orphans_, id, pixels.stamp());
  ++count_;
  return id;
}

GLuint GlTextures::create(int width, int height, const void* rgba) {
  GLuint id = 0;
  gl_.glGenTextures(1, &id);
  gl_.glBindTexture(GL_TEXTURE_2D, id);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return id;
}

void GlTextures::deleteOrphans() {
  const int orphans = static_cast<int>(orphans_->size());
  gl_.glDeleteTextures(orphans, orphans_->data());
  count_ -= orphans;
  orphans_->clear();
}
