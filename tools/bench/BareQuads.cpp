#include "bench/BareQuads.h"

#include <QOpenGLContext>

#include "platform/render/GlTextures.h"

BareQuads::BareQuads(const QImage& atlas, QSize screen)
    : QOpenGLFunctions(QOpenGLContext::currentContext()), atlas_(atlas.size()), screen_(screen) {
  program_.addShaderFromSourceCode(QOpenGLShader::Vertex, R"(
      attribute highp vec4 vertex;
      varying highp vec2 at;
      void main() { gl_Position = vec4(vertex.xy, 0.0, 1.0); at = vertex.zw; })");
  program_.addShaderFromSourceCode(QOpenGLShader::Fragment, R"(
      uniform sampler2D atlas;
      varying highp vec2 at;
      void main() { gl_FragColor = texture2D(atlas, at); })");
  program_.bindAttributeLocation("vertex", 0);
  program_.link();
  const QImage pixels = atlas.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  texture_ = GlTextures(*this).create(pixels.width(), pixels.height(), pixels.constBits());
}

void BareQuads::add(const Rect& source, const Rect& target) {
  for (const int corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(vertices_.size() / 4 + corner);
  for (int corner = 0; corner < 4; ++corner) {
    const int across = corner & 1;
    const int down = corner >> 1;
    vertices_.push_back((target.x + across * target.width) * 2 / screen_.width() - 1);
    vertices_.push_back(1 - (target.y + down * target.height) * 2 / screen_.height());
    vertices_.push_back((source.x + across * source.width) / atlas_.width());
    vertices_.push_back((source.y + down * source.height) / atlas_.height());
  }
}

void BareQuads::draw() {
  glViewport(0, 0, screen_.width(), screen_.height());
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.bind();
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, vertices_.data());
  glDrawElements(GL_TRIANGLES, indices_.size(), GL_UNSIGNED_SHORT, indices_.data());
  indices_.clear();
  vertices_.clear();
}
