/*
 * Collects quads into client-side vertex and index arrays, then draws them in one go. Neighbouring
 * quads that share texture, clip and opacity are merged into one call, and order is kept, so
 * overlaps come out as noted. Textures outlive a drawing, while the noted quads do not.
 */
#include "bench/BareQuads.h"

#include <QOpenGLContext>
#include <utility>

#include "platform/display/BitmapData.h"
#include "platform/render/GlTextures.h"

BareQuads::BareQuads(QSize screen, Placements placements)
    : QOpenGLFunctions(QOpenGLContext::currentContext()),
      placements_(std::move(placements)),
      screen_(screen),
      clip_(0, 0, screen.width(), screen.height()) {
  program_.addShaderFromSourceCode(QOpenGLShader::Vertex, R"(
      attribute highp vec4 vertex;
      varying highp vec2 at;
      void main() { gl_Position = vec4(vertex.xy, 0.0, 1.0); at = vertex.zw; })");
  program_.addShaderFromSourceCode(QOpenGLShader::Fragment, R"(
      uniform sampler2D atlas;
      varying highp vec2 at;
      void main() { gl_FragColor = texture2D(atlas, at); })");
  // A location takes effect only at the next link, and drawNoted feeds attribute 0.
  program_.bindAttributeLocation("vertex", 0);
  program_.link();
  constexpr uint32_t kWhite = 0xFFFFFFFF;
  // Key 0 serves quads without pixels, so textureOf finds it filled and never copies from null.
  textures_[0] = GlTextures(*this).create(1, 1, &kWhite);
}

GlTextures::Placed BareQuads::textureOf(const BitmapData* pixels) {
  if (pixels && placements_) {
    if (const GlTextures::Placed placed = placements_(*pixels); placed.texture) return placed;
  }
  GLuint& texture = textures_[pixels ? pixels->stamp() : 0];
  if (!texture) texture = GlTextures(*this).copy(*pixels);
  return {texture};
}

void BareQuads::draw(const RenderQuad& quad) {
  const auto [texture, area] = textureOf(quad.pixels);
  const bool isOpaque = quad.blendMode == BlendMode::None;
  if (calls_.empty() || calls_.back().texture != texture || calls_.back().clip != clip_ ||
      calls_.back().isOpaque != isOpaque) {
    calls_.push_back({texture, clip_, isOpaque});
  }
  ++calls_.back().quads;
  const Size sheet = quad.pixels ? quad.pixels->rect().size() : quad.source.size();
  // Two triangles share the edge between corners 1 and 2; bit 0 of a corner means right, bit 1
  // bottom.
  for (const int corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(vertices_.size() / 4 + corner);
  for (int index = 0; index < 4; ++index) {
    const Point corner((index & 1) * quad.source.width, (index >> 1) * quad.source.height);
    const Point place = quad.transform.affine.map(corner);
    // Maps pixels to -1..1 with y turned upward: on a 960 wide screen, x 240 gives -0.5.
    vertices_.push_back(place.x * 2 / screen_.width() - 1);
    vertices_.push_back(1 - place.y * 2 / screen_.height());
    vertices_.push_back(area.x + (quad.source.x + corner.x) / sheet.width * area.width);
    vertices_.push_back(area.y + (quad.source.y + corner.y) / sheet.height * area.height);
  }
}

void BareQuads::drawNoted() {
  glViewport(0, 0, screen_.width(), screen_.height());
  // The clear obeys the scissor, so a clip left from the last drawing would limit it.
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  program_.bind();
  // With no buffer bound, the index pointer is read as client memory.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, vertices_.data());
  const GLushort* next = indices_.data();
  for (const auto& [texture, clip, isOpaque, quads] : calls_) {
    // GL counts the scissor from the bottom: a clip ending at 100 on a 640 high screen starts at
    // 540.
    glScissor(clip.x, screen_.height() - clip.bottom(), clip.width, clip.height);
    glBlendFunc(GL_ONE, isOpaque ? GL_ZERO : GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, next);
    next += quads * 6;
  }
  calls_.clear();
  indices_.clear();
  vertices_.clear();
}
