// Draws quads with OpenGL ES 2, in as few calls as their textures allow. It belongs to the context that is current when
// it is made, and what it allocates goes with that context. After a lost context, make a new one.
#pragma once

#include <QOpenGLFunctions>
#include <QSize>
#include <vector>

#include "platform/render/GlPrograms.h"
#include "platform/render/GlTextures.h"
#include "platform/render/RenderBackend.h"

class GlBackend final : public RenderBackend, private QOpenGLFunctions {
 public:
  GlBackend();

  // Clears the framebuffer that is bound, and draws into it until `endFrame`.
  void beginFrame(QSize size, uint32_t background);
  void endFrame();

  void setClip(const Rect& clip) override;
  void draw(const RenderQuad& quad) override;
  void beginMask(std::span<const RenderQuad> shape) override;
  void endMask() override;
  void beginLayer() override;
  void endLayer(float alpha) override;
  bool keepsTextures() const override { return true; }
  bool fillAhead(const BitmapData& pixels, int64_t& budget) override;

  // Of the last frame.
  int drawCalls() const { return drawCalls_; }
  int textureCount() const { return textures_.count(); }
  int texturePageCount() const { return textures_.pageCount(); }
  int spareTextureCount() const { return textures_.spareCount(); }
  // The targets kept for masks and layers, and the pixels they hold.
  int sheetCount() const { return static_cast<int>(sheets_.size()); }
  int64_t sheetPixels() const;
  // Where the last frame found the picture; a texture of 0 if it has none here.
  GlTextures::Placed placedOf(const BitmapData& pixels) const { return textures_.find(pixels); }

 private:
  struct Vertex {
    float x, y, depth, u, v;
    std::array<uint8_t, 4> color;
  };
  // What all quads of one call have in common.
  struct Batch {
    bool operator==(const Batch&) const = default;

    GLuint texture = 0;
    BlendMode blendMode = BlendMode::Normal;
    ColorTransform recolor;
  };
  // A spare target for a mask or a layer, as large as the largest area that its depth has drawn since it was made.
  struct Sheet {
    GLuint framebuffer = 0;
    GLuint texture = 0;
    int width = 0;
    int height = 0;
    int64_t lastUsed = 0;  // On the loop's clock.
  };
  struct Mask {
    GLuint texture = 0;
    Matrix toTexCoords;  // From the frame's pixels; upright.
  };
  // A target holds the frame's pixels from `origin` on, in rows counted from its bottom, `height` of them.
  struct Pass {
    GLuint framebuffer = 0;
    Mask mask;
    Point origin;
    int height = 0;
  };

  GlTextures::Placed textureOf(const BitmapData& pixels, bool kept = false);
  void append(const RenderQuad& quad, GLuint texture, const Rect& texCoords);
  void flush();
  void applyBlendMode(BlendMode mode);
  // Starts a pass into a cleared sheet that holds the clip's area of the frame.
  void pushSheet(Mask mask);
  // Ends the pass, and returns its sheet, as a mask reads it.
  Mask popSheet();
  // Binds the last pass's target, and maps the frame's pixels and the clip onto it.
  void enterPass();
  void applyScissor();
  // All of them, or only those that no pass has used for a while.
  void dropSheets(bool onlyIdle = false);

  GlTextures textures_;
  GlPrograms programs_;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  std::vector<Sheet> sheets_;  // Pass n uses sheet n - 1.
  std::vector<Pass> passes_;
  std::vector<Vertex> vertices_;
  Batch batch_;
  QSize size_;
  Rect clip_;
  int drawCalls_ = 0;
};
