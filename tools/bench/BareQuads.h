// The yardstick: textured quads in one GL call, with nothing of the platform layer in between.
#pragma once

#include <QImage>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <vector>

#include "platform/base/Geometry.h"

class BareQuads : private QOpenGLFunctions {
 public:
  BareQuads(const QImage& atlas, QSize screen);

  void add(const Rect& source, const Rect& target);
  // Clears the screen and draws what was added since the last time.
  void draw();

 private:
  QOpenGLShaderProgram program_;
  GLuint texture_ = 0;
  QSize atlas_;
  QSize screen_;
  std::vector<float> vertices_;
  std::vector<GLushort> indices_;
};
