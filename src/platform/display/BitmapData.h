// A pixel buffer. It may be changed while it is shown, and needs no GL context. Its memory goes with the last Ref.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Job.h"
#include "platform/base/Ref.h"
#include "platform/data/Bytes.h"
#include "platform/display/ChangeStamp.h"
#include "platform/display/Color.h"
#include "platform/display/PictureCache.h"

class DisplayObject;
class Object;
class QImage;

struct DrawOptions {
  std::optional<ColorTransform> color;
  BlendMode blendMode = BlendMode::Normal;
  std::optional<Rect> clip;
};

// A word drawn into a picture, as a title's name on its plate: the box of its ink, how many letters it has, and
// what it says, where the picture's description tells it.
struct DrawnWord {
  Rect box;
  int letters = 1;
  std::string text = {};
};
using DrawnWords = std::vector<DrawnWord>;

// As a sheet's description or a PNG's text chunk "words" carries them: "x,y,w,h,letters" a word, apart by blanks,
// with ",text" after the letters where the word's own letters are told, percent-encoded. What does not read so is left
// out.
DrawnWords wordsFromText(std::string_view described);
// The boxes of a word's letters, taken as equally wide: enough to tell how many of them something covers.
std::vector<Rect> letterBoxes(const DrawnWord& word);

class BitmapData : public RefCounted {
 public:
  // A side below 1 becomes 1; an absurd size throws.
  BitmapData(int width, int height, bool transparent = true, uint32_t argb = 0);
  explicit BitmapData(QImage image);
  ~BitmapData() override;

  // PNG or JPEG, told apart by content; empty when the bytes are neither. A PNG's words come with it.
  static Ref<BitmapData> decode(const Bytes& bytes);
  // The same off the frame's thread.
  // With `asTexture`, for a picture that will be shown whole, a large one's texture memory is mapped there too, as
  // `Memory::mapFreeBlock` tells.
  static Handle decodeAsync(Object& owner, Bytes bytes, std::function<void(Ref<BitmapData>)> done,
                            bool asTexture = false);
  // Decodes a PNG or JPEG file into the cache if it may be worth keeping and has no entry there.
  static void prepare(const PictureCache& cache, ByteView stored);
  Bytes encodeJpeg(int quality = 80) const;
  Bytes encodePng() const;

  int width() const { return width_; }
  int height() const { return height_; }
  Rect rect() const { return {0, 0, width_, height_}; }

  // The asset path or region name that the pixels came from; journeys find pictures by it.
  const std::string& source() const { return source_; }
  void setSource(std::string source) { source_ = std::move(source); }
  // The words drawn into the pixels, in the buffer's own pixels, as the picture's description gives them; a picture
  // of a text field is named after its text instead. Copies keep them, shifted and cut with the part they copy.
  const DrawnWords& words() const;
  void setWords(DrawnWords words);

  // As 0xAARRGGBB; 0 outside the buffer.
  uint32_t pixel(int x, int y) const;
  void setPixel(int x, int y, uint32_t argb);
  void fillRect(const Rect& area, uint32_t argb);
  void clear() { fillRect(rect(), 0); }
  void copyPixels(const BitmapData& from, const Rect& area, Point to, bool mergeAlpha = false);
  // Pixel (x, y) becomes `from`'s at (columns[x], rows[y]), unblended and unsmoothed; a line out of `from` is left as
  // it was. One pass, for pictures stretched by repeating whole lines.
  void copyLines(const BitmapData& from, std::span<const int> columns, std::span<const int> rows);
  // Draws a subtree with its filters and mask. `transform` stands in for the object's own place, scale and alpha.
  void draw(Arg<DisplayObject> object, const Matrix& transform = {}, const DrawOptions& options = {});
  void draw(const BitmapData& from, const Matrix& transform = {}, const DrawOptions& options = {});
  // Copies keep the source name.
  Ref<BitmapData> clone() const;
  Ref<BitmapData> copy(const Rect& area) const;
  // The box around all pixels that are not fully transparent.
  Rect opaqueBounds() const;

  // Frees the pixels now, for everyone. The buffer is then 0 by 0 and draws as nothing.
  void dispose();
  bool isDisposed() const { return width_ == 0; }

  // For a picture that stays for long but does not change: once a renderer holds it in a texture, its pixels may be
  // freed, and `again` decodes them anew within the turn whenever something reads them, such as the renderer after a
  // lost context, a software draw or a pixel read. Where `again` fails, they come back clear. A change ends it.
  void setReloadable(std::function<Ref<BitmapData>()> again);
  // For renderers that keep the pixels elsewhere: frees those of a reloadable buffer.
  void releasePixels() const;

  // For the platform layer. The image is premultiplied; `editImage` counts as a change.
  const QImage& image() const;
  QImage& editImage();
  uint64_t stamp() const { return stamp_.value(); }
  // Whatever a renderer keeps for this buffer, such as its texture.
  mutable std::shared_ptr<void> rendererData;

  static int liveCount();

 private:
  std::unique_ptr<QImage> image_;
  int width_ = 0;
  int height_ = 0;
  std::string source_;
  std::shared_ptr<const DrawnWords> words_;  // None for most pictures, which cost nothing for it.
  ChangeStamp stamp_;
  std::function<Ref<BitmapData>()> again_;
};
