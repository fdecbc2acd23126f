// The textures of one GL context. Each is filled from its pixel buffer on demand and goes when that buffer does.
#pragma once

#include <QOpenGLFunctions>
#include <memory>
#include <vector>

class BitmapData;

class GlTextures {
 public:
  explicit GlTextures(QOpenGLFunctions& gl);

  // 0 when the buffer has no texture here, or has changed since it was filled.
  GLuint find(const BitmapData& pixels) const;
  GLuint upload(const BitmapData& pixels);
  // A texture of the buffer as `upload` fills it, which the caller owns and this does not keep.
  GLuint copy(const BitmapData& pixels);
  // Makes and binds a texture with our sampling settings.
  GLuint create(int width, int height, const void* pixels, GLenum order = GL_RGBA);
  // Buffers die at any time, but their textures can only be deleted while the context is current.
  void deleteOrphans();
  int count() const { return count_; }

 private:
  struct Entry;

  QOpenGLFunctions& gl_;
  const bool takesBgra_;
  std::shared_ptr<std::vector<GLuint>> orphans_ = std::make_shared<std::vector<GLuint>>();
  GLint longestSide_ = 0;
  int count_ = 0;
};
