// The textures of one GL context. Each is filled from its pixel buffer on demand and goes when that buffer does.
// Small pictures move onto shared pages, so that a screen of many icons and texts needs few draw calls.
#pragma once

#include <QOpenGLFunctions>
#include <memory>
#include <vector>

#include "platform/base/Geometry.h"

class BitmapData;
class QSize;

class GlTextures {
 public:
  // Where a picture lies: its texture, and its area within that texture, from 0 to 1.
  struct Placed {
    bool isWhole() const { return area == Rect{0, 0, 1, 1}; }

    GLuint texture = 0;
    Rect area{0, 0, 1, 1};
  };

  // A texture that is made or kept with our sampling settings, in the order that `upload` fills.
  struct Texture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
  };

  explicit GlTextures(QOpenGLFunctions& gl);

  // A texture of 0 when the buffer has none here, or has changed since it was filled.
  Placed find(const BitmapData& pixels) const;
  // A texture of the picture's own. A small one that does not change moves onto a page at the next `share`, unless it
  // is `kept` whole, as a mask must be.
  Placed upload(const BitmapData& pixels, bool kept = false);
  // Fills some more rows of the picture's texture, at most `budget` pixels, which it takes off; true once the texture
  // is full. Until then `find` has none, and `upload` fills the rest at once.
  bool fill(const BitmapData& pixels, int64_t& budget);
  // A texture of the buffer's own, as `upload` first fills it, which the caller owns and this does not keep. `size`
  // gets its size, which is smaller than the buffer's where the driver takes no texture so large.
  GLuint copy(const BitmapData& pixels, QSize* size = nullptr);
  // Makes and binds a texture with our sampling settings.
  GLuint create(int width, int height, const void* pixels, GLenum order = GL_RGBA);
  // Buffers die at any time, but their textures can only be deleted while the context is current. They are kept a
  // while first, to be filled again for a picture of the same size, unless a loading screen hides the stage.
  void deleteOrphans();
  // Moves the pictures uploaded since the last call onto the pages. Call it before a frame draws from them.
  void share();
  // Pictures that hold a texture, on a page or of their own.
  int count() const;
  // Shared pages that hold a texture now.
  int pageCount() const;
  // Textures kept for pictures to come.
  int spareCount() const;

 private:
  struct Entry;
  struct Page;
  struct Shared;
  struct Spare : Texture {
    int64_t since;  // On the loop's clock.
  };

  bool fitsOnPage(int width, int height) const;
  // A texture of that size, a spare one if there is one, filled with `pixels` unless they are null.
  GLuint make(int width, int height, const void* pixels);
  // Copies the rows from `entry`'s first unfilled one on into its texture.
  void fillRows(Entry& entry, int rows);
  bool place(const std::shared_ptr<Entry>& entry);
  // Copies the picture into the page at `corner` and makes the entry draw from there.
  void putOnPage(const std::shared_ptr<Entry>& entry, int index, QPoint corner);
  // Moves what little lives on a later page onto the pages before it, where they have room.
  void gather(int index);
  GLuint createPage();
  // A page without a texture yet.
  Page& freshPage();
  // The first free place on a page, outside its one-pixel border; -1 in x when there is none.
  QPoint allocate(Page& page, int width, int height);
  void evict(Page& page);

  QOpenGLFunctions& gl_;
  const bool takesBgra_;
  std::shared_ptr<Shared> shared_;
  std::vector<std::weak_ptr<Entry>> waiting_;
  std::vector<Spare> spares_;  // The oldest first.
  int64_t spareBytes_ = 0;
  GLint longestSide_ = 0;
  int pageSide_ = 0;
};
