/*
 * Gathers quads into a batch and sends it to OpenGL when something they share changes: texture,
 * blending, recolouring, clip or target. Drawing happens in a stack of passes, the lowest being
 * the framebuffer bound at `beginFrame`; masks and layers push further ones, often into offscreen
 * sheets that are reused. `flush` reads the mask from the top pass, so whatever changes the pass
 * or the clip has to flush first. Masks and layers must be closed in reverse order, before
 * `endFrame`.
 */
#include "platform/render/GlBackend.h"

#include <QOpenGLContext>
#include <algorithm>
#include <cmath>

#include "platform/base/Loop.h"
#include "platform/display/BitmapData.h"
#include "platform/render/Projection.h"

namespace {

// Four corners each make 32768 vertices, so the highest index is 32767.
constexpr size_t kMostQuads = 8192;  // In one call; the indices have 16 bits.
constexpr int64_t kSheetsKeptMs = 10000;

// Alpha is multiplied into the colour, as the blend factors expect. Red 0.5 at alpha 0.5 gives
// 0.25 * 255 + 0.5, cut to 64. Factors must lie within 0 to 1, because the cast does not clamp.
std::array<uint8_t, 4> premultiplied(const ColorTransform& color) {
  const auto byte = [&](float factor) { return static_cast<uint8_t>(factor * color.alpha * 255 + 0.5f); };
  return {byte(color.red), byte(color.green), byte(color.blue), byte(1)};
}

// A stretched part of a sheet is sampled half a pixel further in, or its neighbours would bleed into its edges.
Rect texCoordsOf(const RenderQuad& quad, const Rect& inTexture) {
  const Matrix& m = quad.transform.affine;
  const bool isExact = quad.transform.isUpright() && std::abs(m.a) == 1 && std::abs(m.d) == 1;
  const double width = quad.pixels->width();
  const double height = quad.pixels->height();
  Rect area = quad.source;
  if (!isExact) {
    // Sides that show the picture's full extent have no neighbours and stay as they are. A part at
    // x 10, 20 wide, of a picture 100 wide becomes 10.5 and 19; a part one pixel wide shrinks to
    // its centre line.
    const double dx = area.width < width ? std::min(area.width, 1.0) / 2 : 0;
    const double dy = area.height < height ? std::min(area.height, 1.0) / 2 : 0;
    area = {area.x + dx, area.y + dy, area.width - 2 * dx, area.height - 2 * dy};
  }
  const double across = inTexture.width / width;
  const double down = inTexture.height / height;
  return {inTexture.x + area.x * across, inTexture.y + area.y * down, area.width * across, area.height * down};
}

bool isWholeUprightPicture(const RenderQuad& quad) {
  return quad.pixels && quad.source == quad.pixels->rect() && quad.transform.isUpright() && quad.color.alpha == 1;
}

}  // namespace

// The context must be current here. The index pattern is the same for each quad, so it is uploaded
// once: quad 1 gets 4, 5, 6, 6, 5, 7. Its corner order has to match the one in `append`.
GlBackend::GlBackend() : QOpenGLFunctions(QOpenGLContext::currentContext()), textures_(*this) {
  std::vector<GLushort> indices;
  for (size_t quad = 0; quad < kMostQuads; ++quad) {
    for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(quad * 4 + corner);
  }
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

void GlBackend::beginFrame(QSize size, uint32_t background) {
  GLint framebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  // The stack starts anew with the target that the caller bound, so there is a last pass
  // throughout the frame.
  passes_ = {{.framebuffer = static_cast<GLuint>(framebuffer), .height = size.height()}};
  vertices_.clear();
  drawCalls_ = 0;
  programs_.forgetCurrent();
  textures_.deleteOrphans();
  textures_.share();
  // A sheet that no mask or layer has used for a while goes back to the driver.
  dropSheets(std::exchange(size_, size) == size);

  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto describe = [this](GLuint attribute, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Whatever is not float is normalized, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  describe(GlPrograms::kPosition, 3, GL_FLOAT, offsetof(Vertex, x));
  describe(GlPrograms::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, u));
  describe(GlPrograms::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

  const ColorTransform color = ColorTransform::tint(background);
  glViewport(0, 0, size.width(), size.height());
  // A clear obeys the scissor, and one left on would keep part of the old picture.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.red, color.green, color.blue, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  setClip({0, 0, size.width(), size.height()});
}

void GlBackend::endFrame() {
  flush();
  glDisable(GL_SCISSOR_TEST);
}

void GlBackend::setClip(const Rect& clip) {
  // Quads still waiting were meant for the old clip.
  flush();
  clip_ = clip;
  applyScissor();
}

void GlBackend::applyScissor() {
  const Pass& pass = passes_.back();
  // OpenGL counts rows from the bottom. In a target 600 high, a clip from 50 to 150 starts at row
  // 600 - 150 = 450.
  glScissor(clip_.x - pass.origin.x, pass.height - (clip_.bottom() - pass.origin.y), clip_.width, clip_.height);
}

// The projection stays the frame's: the viewport moves the pass's area onto its target.
void GlBackend::enterPass() {
  const Pass& pass = passes_.back();
  glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
  // For a frame 600 high and a pass at y 50 with 200 rows, the viewport starts at 200 + 50 - 600 =
  // -350. Frame row 50, which is 550 from the bottom, then lands at 200, the top of the target.
  glViewport(-pass.origin.x, pass.height + pass.origin.y - size_.height(), size_.width(), size_.height());
  applyScissor();
}

void GlBackend::draw(const RenderQuad& quad) {
  if (!quad.pixels) {
    // Texture 0 makes `flush` choose a program without a picture.
    append(quad, 0, {});
    return;
  }
  const GlTextures::Placed placed = textureOf(*quad.pixels);
  append(quad, placed.texture, texCoordsOf(quad, placed.area));
}

bool GlBackend::fillAhead(const BitmapData& pixels, int64_t& budget) {
  flush();  // The batch binds its texture again.
  return textures_.fill(pixels, budget);
}

GlTextures::Placed GlBackend::textureOf(const BitmapData& pixels, bool kept) {
  const GlTextures::Placed placed = textures_.find(pixels);
  return placed.texture ? placed : textures_.upload(pixels, kept);
}

// The shape goes into a sheet through the mask that holds already, and the shaders then multiply by that sheet. Unlike
// a stencil, this keeps smooth edges. One upright picture, such as a round window, can serve as it is.
void GlBackend::beginMask(std::span<const RenderQuad> shape) {
  Mask mask;
  // A pass can apply one mask. Inside another mask the picture would have to be cut by that one
  // first, which takes a sheet.
  const bool isOnePicture = !passes_.back().mask.texture && shape.size() == 1 && isWholeUprightPicture(shape[0]);
  // Outside the picture, the mask reads its clamped edge: that needs a texture of its own.
  if (const GlTextures::Placed placed = isOnePicture ? textureOf(*shape[0].pixels, true) : GlTextures::Placed();
      placed.texture && placed.isWhole()) {
    flush();
    const RenderQuad& quad = shape[0];
    // Leads from frame pixels to the picture's own, then to 0 to 1: for a picture 200 wide at x
    // 50, frame x 150 becomes 100, then 0.5.
    mask = {placed.texture,
            quad.transform.affine.inverted().then(Matrix::scaling(1 / quad.source.width, 1 / quad.source.height))};
  } else {
    // Drawing the shape through the outer mask makes nested masks intersect.
    pushSheet(passes_.back().mask);
    for (const RenderQuad& quad : shape) draw(quad);
    mask = popSheet();
  }
  const Pass& within = passes_.back();
  // Target and origin stay those of the pass below, so nothing needs binding again.
  passes_.push_back({within.framebuffer, mask, within.origin, within.height});
}

void GlBackend::endMask() {
  // Must come before the pop, since the waiting quads still need this pass's mask.
  flush();
  passes_.pop_back();
}

// The layer's content is drawn without the outer mask. That mask applies once, when `endLayer`
// draws the finished sheet in the pass below.
void GlBackend::beginLayer() { pushSheet({}); }

// The clip must still lie within the one `beginLayer` had, as the sheet holds no more than that
// area.
void GlBackend::endLayer(float alpha) {
  const auto [texture, toTexCoords] = popSheet();
  const Point corner = toTexCoords.map(clip_.topLeft());
  append({.source = clip_, .transform = Matrix::translation(clip_.x, clip_.y), .color = {.alpha = alpha}}, texture,
         {corner.x, corner.y, clip_.width * toTexCoords.a, clip_.height * toTexCoords.d});
  flush();
}

void GlBackend::append(const RenderQuad& quad, GLuint texture, const Rect& texCoords) {
  // Plain dimming travels in the vertices, so quads of different alpha can share a call. Other
  // recolouring goes through uniforms and is part of the batch.
  const bool byVertex = onlyDims(quad.color);
  const Batch batch{texture, quad.blendMode, byVertex ? ColorTransform() : quad.color};
  if (batch != batch_ || vertices_.size() == kMostQuads * 4) {
    flush();
    batch_ = batch;
  }
  const auto color = premultiplied(byVertex ? quad.color : ColorTransform());
  // Bit 0 of the index is the right side and bit 1 the lower: 0 is top left, 1 top right, 2 bottom
  // left, 3 bottom right.
  for (int index = 0; index < 4; ++index) {
    const int across = index & 1;
    const int down = index >> 1;
    const Point corner(across * quad.source.width, down * quad.source.height);
    const Point place = quad.transform.affine.map(corner);
    vertices_.emplace_back(place.x, place.y, quad.transform.depth(corner), texCoords.x + across * texCoords.width,
                           texCoords.y + down * texCoords.height, color);
  }
}

void GlBackend::flush() {
  if (vertices_.empty()) return;
  const auto& [mask, toMask] = passes_.back().mask;
  const ColorTransform& c = batch_.recolor;
  const bool recolored = c != ColorTransform();
  QOpenGLShaderProgram& program =
      programs_.use({.textured = batch_.texture != 0, .recolored = recolored, .masked = mask != 0}, size_);
  if (recolored) {
    program.setUniformValue("factors", c.red, c.green, c.blue, c.alpha);
    // Offsets count in colour steps up to 255, and the shader takes fractions: 51 becomes 0.2.
    program.setUniformValue("offsets", c.redOffset / 255, c.greenOffset / 255, c.blueOffset / 255, c.alphaOffset / 255);
  }
  if (mask) {
    // Fragments count their rows from the bottom.
    const Pass& pass = passes_.back();
    // A fragment at row f has frame y = origin + height - f: with origin 50 and height 200, row 30
    // is 220. Putting that into the mask's matrix gives the negated factor and the added shift.
    program.setUniformValue("toMask", QVector4D(toMask.a, -toMask.d, toMask.tx + toMask.a * pass.origin.x,
                                                toMask.ty + toMask.d * (pass.height + pass.origin.y)));
    glActiveTexture(GL_TEXTURE0 + GlPrograms::kMaskUnit);
    glBindTexture(GL_TEXTURE_2D, mask);
    glActiveTexture(GL_TEXTURE0 + GlPrograms::kPictureUnit);
  }
  glBindTexture(GL_TEXTURE_2D, batch_.texture);
  // Without blending, what the mask hides would come out black.
  applyBlendMode(mask && batch_.blendMode == BlendMode::None ? BlendMode::Normal : batch_.blendMode);

  glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
  // Four vertices become six indices, taken from the start of the buffer bound in `beginFrame`.
  glDrawElements(GL_TRIANGLES, vertices_.size() / 4 * 6, GL_UNSIGNED_SHORT, nullptr);
  vertices_.clear();
  ++drawCalls_;
}

// The factors suppose premultiplied colours. Screen at 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
// Multiply adds back the part of the target that the source does not cover, so clear pixels change
// nothing.
void GlBackend::applyBlendMode(BlendMode mode) {
  switch (mode) {
    case BlendMode::None: return glBlendFunc(GL_ONE, GL_ZERO);
    case BlendMode::Add: return glBlendFunc(GL_ONE, GL_ONE);
    case BlendMode::Screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    case BlendMode::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void GlBackend::pushSheet(Mask mask) {
  flush();
  const Rect area = enclosingPixels(clip_);
  // An empty clip still gets one pixel, because a target without any would be unusable.
  const int width = std::max(1, static_cast<int>(area.width));
  const int height = std::max(1, static_cast<int>(area.height));
  if (sheets_.size() < passes_.size()) sheets_.resize(passes_.size());
  Sheet& sheet = sheets_[passes_.size() - 1];
  if (sheet.width < width || sheet.height < height) {
    glDeleteFramebuffers(1, &sheet.framebuffer);
    glDeleteTextures(1, &sheet.texture);
    // Each side only grows: a need for 300 by 100 and then 200 by 400 ends at 300 by 400, so
    // alternating sizes do not allocate every time.
    sheet.width = std::max(sheet.width, width);
    sheet.height = std::max(sheet.height, height);
    sheet.texture = textures_.create(sheet.width, sheet.height, nullptr);
    glGenFramebuffers(1, &sheet.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, sheet.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sheet.texture, 0);
  }
  sheet.lastUsed = Loop::now();
  // Takes the sheet's height, not the area's: rows count from the sheet's bottom, so a smaller
  // area sits at its top.
  passes_.push_back({sheet.framebuffer, mask, area.topLeft(), sheet.height});
  enterPass();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

GlBackend::Mask GlBackend::popSheet() {
  flush();
  const Pass done = passes_.back();
  passes_.pop_back();
  enterPass();
  // Read after the pop, when the stack is as deep as when `pushSheet` chose the sheet.
  const Sheet& sheet = sheets_[passes_.size() - 1];
  const double width = sheet.width;
  const double height = sheet.height;
  // For a sheet of 400 by 200 with its origin at (100, 50), frame point (100, 50) maps to (0, 1),
  // the top left, and (300, 150) to (0.5, 0.5).
  return {sheet.texture, {1 / width, 0, 0, -1 / height, -done.origin.x / width, 1 + done.origin.y / height}};
}

int64_t GlBackend::sheetPixels() const {
  int64_t pixels = 0;
  for (const Sheet& sheet : sheets_) pixels += int64_t{sheet.width} * sheet.height;
  return pixels;
}

// `beginFrame` calls this while no sheet is in use, and after a change of the frame's size it
// drops all of them.
void GlBackend::dropSheets(bool onlyIdle) {
  // A deeper pass uses a later sheet, so the idle ones are at the end.
  while (!sheets_.empty() && (!onlyIdle || Loop::now() - sheets_.back().lastUsed >= kSheetsKeptMs)) {
    glDeleteFramebuffers(1, &sheets_.back().framebuffer);
    glDeleteTextures(1, &sheets_.back().texture);
    sheets_.pop_back();
  }
}
