// The yardstick: textured quads in the fewest GL calls, with nothing of the platform layer in between. It knows no
// colours, masks, layers or blend modes but the opaque one, so it never does more than the renderer has to.
#pragma once

#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <functional>
#include <map>
#include <vector>

#include "platform/render/GlTextures.h"

#include "platform/render/RenderBackend.h"

class BareQuads final : public RenderBackend, private QOpenGLFunctions {
 public:
  using Placements = std::function<GlTextures::Placed(const BitmapData&)>;

  // With `placements`, a picture is drawn from where the renderer keeps it, in a context that shares its textures, so
  // that both make the same calls; a picture that it has not placed gets a texture of its own.
  explicit BareQuads(QSize screen, Placements placements = nullptr);

  // These only take note of the quads, and fill their textures.
  void setClip(const Rect& clip) override { clip_ = clip; }
  void draw(const RenderQuad& quad) override;
  void beginMask(std::span<const RenderQuad>) override {}
  void endMask() override {}
  void beginLayer() override {}
  void endLayer(float) override {}

  // Clears the screen and draws what was noted since the last time.
  void drawNoted();

 private:
  struct Call {
    GLuint texture;
    Rect clip;
    bool isOpaque;  // Drawn over what was there, as the renderer draws a quad whose blend mode is `None`.
    int quads = 0;
  };

  GlTextures::Placed textureOf(const BitmapData* pixels);

  Placements placements_;
  QOpenGLShaderProgram program_;
  std::map<uint64_t, GLuint> textures_;  // By the stamp of their pixels.
  QSize screen_;
  Rect clip_;
  std::vector<Call> calls_;
  std::vector<float> vertices_;
  std::vector<GLushort> indices_;
};
