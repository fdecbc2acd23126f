// The shader programs of one GL context: one for each mix of features, so that plain quads pay for none of them.
#pragma once

#include <QOpenGLShaderProgram>
#include <array>
#include <memory>

class GlPrograms {
 public:
  enum Attribute { kPosition, kTexCoord, kColor };
  enum TextureUnit { kPictureUnit, kMaskUnit };

  struct Features {
    bool textured = false;
    bool recolored = false;  // By the uniforms `factors` and `offsets`.
    bool masked = false;
  };

  // Binds the program, which is compiled on first use. Throws when the driver refuses it.
  QOpenGLShaderProgram& use(Features features, QSize frame);
  // Before each frame, whose size may be another.
  void forgetCurrent() { current_ = nullptr; }

 private:
  std::array<std::unique_ptr<QOpenGLShaderProgram>, 8> programs_;
  const QOpenGLShaderProgram* current_ = nullptr;
};
