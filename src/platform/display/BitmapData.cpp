#include "platform/display/BitmapData.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/base/Loop.h"
#include "platform/data/Encoding.h"
#include "platform/data/Numbers.h"
#include "platform/data/QtBridge.h"
#include "platform/data/Strings.h"
#include "platform/device/Memory.h"
#include "platform/display/PictureCache.h"
#include "platform/display/PictureCacheWriter.h"
#include "platform/display/PixelBuffer.h"
#include "platform/display/PngDecoder.h"
#include "platform/render/QtGeometry.h"
#include "platform/render/RenderAhead.h"
#include "platform/render/ScenePainter.h"
#include "platform/render/SoftwareBackend.h"

namespace {

constexpr QImage::Format kPremultiplied = QImage::Format_ARGB32_Premultiplied;

int liveBuffers = 0;

constexpr char kDecoder = 'b';  // What the cache knows this decoding by.

const char* formatOf(std::string_view text) {
  return text.starts_with("\x89PNG") ? "PNG" : text.starts_with("\xFF\xD8") ? "JPEG" : nullptr;
}

// Without the cache; a null image for bytes that are no PNG or JPEG picture.
QImage decodeAnew(ByteView bytes) {
  const std::string_view text = asText(bytes);
  const char* const format = formatOf(text);
  if (!format) return {};
  if (const PngDecoder png(bytes); png.canDecode()) return png.decode();
  // Converted in place where Qt can: a copy would cost a new buffer the size of the picture.
  QImage image = QImage::fromData(QByteArrayView(text.data(), text.size()), format);
  image.convertTo(kPremultiplied);
  return image;
}

QImage decodeImage(const Bytes& bytes) {
  if (!formatOf(asText(bytes))) return {};
  return PictureCache::findOrDecode(kDecoder, bytes, {}, [&] { return decodeAnew(bytes); });
}

// The software driver clears each new texture's memory on the frame's thread, and every page that the process has not
// used before costs it microseconds: a large picture's texture took milliseconds of the frame that made it. Its pages
// are mapped here first, in one call, where the heap's free room keeps them for it; twice as many, as the decoding of
// others that come meanwhile takes from the same room.
void readyForTexture(const QImage& image) {
  constexpr std::size_t kLeastBytes = 1 << 20;
  constexpr std::size_t kDriverExtraBytes = 64 << 10;  // The driver rounds a texture's rows up and aligns its block.
  const auto bytes = static_cast<std::size_t>(image.sizeInBytes());
  if (bytes >= kLeastBytes && RenderAhead::fillsTextures()) Memory::mapFreeBlock(2 * bytes + kDriverExtraBytes);
}

// The words that a PNG file carries beside its pixels; a look at the chunks before them.
DrawnWords wordsOf(ByteView bytes) {
  const PngDecoder png(bytes);
  return png.width() > 0 ? wordsFromText(png.text("words")) : DrawnWords();
}

Ref<BitmapData> wrap(QImage image, DrawnWords words = {}) {
  if (image.isNull()) return nullptr;
  auto pixels = make<BitmapData>(std::move(image));
  pixels->setWords(std::move(words));
  return pixels;
}

struct Decoded {
  QImage image;
  DrawnWords words;
};

Bytes encodeImage(const QImage& image, const char* format, int quality) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return fromQByteArray(buffer.data());
}

QRgb stored(const QImage& image, uint32_t argb) {
  return image.hasAlphaChannel() ? qPremultiply(argb) : argb | 0xFF000000;
}

template <class Draw>
void drawInto(BitmapData& target, const Matrix& transform, const DrawOptions& options, Draw draw) {
  const Rect area = nearestPixels(options.clip.value_or(target.rect())).intersected(target.rect());
  if (area.isEmpty()) return;
  SoftwareBackend backend(target.editImage());
  ScenePainter painter(backend, area);
  draw(painter, {.transform = transform,
                 .color = options.color.value_or(ColorTransform()),
                 .blendMode = options.blendMode == BlendMode::Layer ? BlendMode::Normal : options.blendMode});
}

// The picture cache's queue may share pixels that are let go of, and then hold the only copy: those beyond its bound
// for such pixels go at once, rather than when the next picture comes.
void letGoOf(QImage& image) {
  const bool mayBeQueued = !image.isDetached() && PictureCache::isWorthKeeping(image);
  image = QImage();
  if (mayBeQueued) PictureCacheWriter::dropLone();
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t argb)
    : BitmapData(PixelBuffer::allocate(std::max(width, 1), std::max(height, 1), transparent)) {
  image_->fill(stored(*image_, argb));
}

BitmapData::BitmapData(QImage image)
    : image_(std::make_unique<QImage>(std::move(image))), width_(image_->width()), height_(image_->height()) {
  if (image_->format() != QImage::Format_RGB32) image_->convertTo(kPremultiplied);
  stamp_.renew();
  if (!isDisposed()) ++liveBuffers;
}

BitmapData::~BitmapData() {
  if (!isDisposed()) --liveBuffers;
  letGoOf(*image_);
}

Ref<BitmapData> BitmapData::decode(const Bytes& bytes) { return wrap(decodeImage(bytes), wordsOf(bytes)); }

void BitmapData::prepare(const PictureCache& cache, ByteView stored) {
  if (!formatOf(asText(stored)) || !PictureCache::mayHold(stored)) return;
  const PictureCache::Key key = PictureCache::keyOf(kDecoder, stored);
  if (cache.has(key)) return;
  if (const QImage image = decodeAnew(stored); PictureCache::isWorthKeeping(image)) cache.write(key, image);
}

Handle BitmapData::decodeAsync(Object& owner, Bytes bytes, std::function<void(Ref<BitmapData>)> done, bool asTexture) {
  return Loop::compute(
      owner,
      [bytes = std::move(bytes), asTexture] {
        Decoded decoded{decodeImage(bytes), wordsOf(bytes)};
        if (asTexture) readyForTexture(decoded.image);
        return decoded;
      },
      [done = std::move(done)](Decoded decoded) { done(wrap(std::move(decoded.image), std::move(decoded.words))); });
}

Bytes BitmapData::encodeJpeg(int quality) const { return encodeImage(image(), "JPEG", std::clamp(quality, 0, 100)); }

Bytes BitmapData::encodePng() const { return encodeImage(image(), "PNG", -1); }

uint32_t BitmapData::pixel(int x, int y) const {
  const QImage& pixels = image();
  if (!pixels.valid(x, y)) return 0;
  const QRgb value = reinterpret_cast<const QRgb*>(pixels.constScanLine(y))[x];
  return pixels.hasAlphaChannel() ? qUnpremultiply(value) : value | 0xFF000000;
}

void BitmapData::setPixel(int x, int y, uint32_t argb) { fillRect({x, y, 1, 1}, argb); }

void BitmapData::fillRect(const Rect& area, uint32_t argb) {
  const QRect part = toQRect(area.intersected(rect()));
  if (part.isEmpty()) return;
  QImage& image = editImage();
  for (int y = part.top(); y <= part.bottom(); ++y) {
    std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + part.x(), part.width(), stored(image, argb));
  }
}

void BitmapData::copyPixels(const BitmapData& from, const Rect& area, Point to, bool mergeAlpha) {
  const Rect part = area.intersected(from.rect());
  if (part.isEmpty() || isDisposed()) return;
  const QImage source = from.image();  // Keeps the old pixels when a buffer is copied within itself.
  QImage& target = editImage();
  const QRect taken = toQRect(part);
  const QPoint corner = toQRect(part.translated(to - area.topLeft())).topLeft();
  // Where nothing is blended, the lines are copied as they stand. A painter would also leave its engine on the buffer,
  // some kilobytes for as long as the buffer lives: each glyph of the digit sets kept one.
  if (source.hasAlphaChannel() && (mergeAlpha || !target.hasAlphaChannel())) {
    QPainter(&target).drawImage(corner, source, taken);
    return;
  }
  const QRect placed = QRect(corner, taken.size()).intersected(target.rect());
  const QPoint offset = taken.topLeft() - corner;
  for (int y = placed.top(); y <= placed.bottom(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y + offset.y())) + placed.left() + offset.x();
    std::copy_n(in, placed.width(), reinterpret_cast<QRgb*>(target.scanLine(y)) + placed.left());
  }
}

void BitmapData::copyLines(const BitmapData& from, std::span<const int> columns, std::span<const int> rows) {
  if (isDisposed() || from.isDisposed()) return;
  // Both formats hold four bytes a pixel, and an opaque one holds full alpha, so a pixel copies as it stands unless
  // this buffer is the opaque one.
  const QImage source = image().hasAlphaChannel() ? from.image() : from.image().convertToFormat(image().format());
  QImage& target = editImage();
  const auto within = [](int line, int count) { return line >= 0 && line < count; };
  const int width = std::min(static_cast<int>(columns.size()), width_);
  const int height = std::min(static_cast<int>(rows.size()), height_);
  for (int y = 0; y < height; ++y) {
    if (!within(rows[y], source.height())) continue;
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
    if (y > 0 && rows[y] == rows[y - 1]) {
      std::copy_n(reinterpret_cast<const QRgb*>(target.constScanLine(y - 1)), width, out);
      continue;
    }
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(rows[y]));
    for (int x = 0; x < width; ++x) {
      if (within(columns[x], source.width())) out[x] = in[columns[x]];
    }
  }
}

void BitmapData::draw(Arg<DisplayObject> object, const Matrix& transform, const DrawOptions& options) {
  const Point scroll = object->scrollRect().value_or(Rect()).topLeft();
  drawInto(*this, Matrix::translation(-scroll.x, -scroll.y).then(transform), options,
           [&](ScenePainter& painter, const ScenePainter::Placement& at) { painter.drawPlaced(*object, at); });
}

void BitmapData::draw(const BitmapData& from, const Matrix& transform, const DrawOptions& options) {
  drawInto(*this, transform, options,
           [&](ScenePainter& painter, const ScenePainter::Placement& at) { painter.drawBuffer(from, at); });
}

DrawnWords wordsFromText(std::string_view described) {
  DrawnWords words;
  for (const std::string& word : split(described, " ")) {
    const auto numbers = split(word, ",");
    if (numbers.size() != 5 && numbers.size() != 6) continue;
    const DrawnWord drawn{{toNumber(numbers[0]), toNumber(numbers[1]), toNumber(numbers[2]), toNumber(numbers[3])},
                          static_cast<int>(toNumber(numbers[4])),
                          numbers.size() == 6 ? percentDecode(numbers[5]) : std::string()};
    if (!drawn.box.isEmpty() && drawn.letters > 0) words.push_back(drawn);
  }
  return words;
}

std::vector<Rect> letterBoxes(const DrawnWord& word) {
  std::vector<Rect> letters;
  const int count = std::max(1, word.letters);
  const double width = word.box.width / count;
  for (int i = 0; i < count; ++i) letters.push_back({word.box.x + i * width, word.box.y, width, word.box.height});
  return letters;
}

const DrawnWords& BitmapData::words() const {
  static const DrawnWords kNone;
  return words_ ? *words_ : kNone;
}

void BitmapData::setWords(DrawnWords words) {
  words_ = words.empty() ? nullptr : std::make_shared<const DrawnWords>(std::move(words));
}

namespace {

// The words of a part of a picture, in the part's own pixels: those that show in it.
std::shared_ptr<const DrawnWords> wordsWithin(const std::shared_ptr<const DrawnWords>& words, const Rect& area) {
  if (!words) return nullptr;
  DrawnWords within;
  for (const DrawnWord& word : *words) {
    const Rect shown = word.box.intersected(area);
    // A word cut by the part's edge no longer reads as itself.
    const bool whole = shown.width == word.box.width && shown.height == word.box.height;
    if (!shown.isEmpty())
      within.push_back({shown.translated({-area.x, -area.y}), word.letters, whole ? word.text : std::string()});
  }
  return within.empty() ? nullptr : std::make_shared<const DrawnWords>(std::move(within));
}

}  // namespace

Ref<BitmapData> BitmapData::clone() const {
  auto twin = make<BitmapData>(image());
  twin->source_ = source_;
  twin->words_ = words_;
  return twin;
}

Ref<BitmapData> BitmapData::copy(const Rect& area) const {
  const QRect box = toQRect(area);
  // A transparent buffer's part is one copy of its lines; another is first made transparent too.
  if (image().format() == kPremultiplied && !box.isEmpty()) {
    auto part = make<BitmapData>(image().copy(box));
    part->source_ = source_;
    part->words_ = wordsWithin(words_, fromQRectF(box));
    return part;
  }
  auto part = make<BitmapData>(box.width(), box.height());
  part->copyPixels(*this, fromQRectF(box), {});
  part->source_ = source_;
  part->words_ = wordsWithin(words_, fromQRectF(box));
  return part;
}

Rect BitmapData::opaqueBounds() const {
  Rect bounds;
  for (int y = 0; y < height_; ++y) {
    const QRgb* const row = reinterpret_cast<const QRgb*>(image().constScanLine(y));
    int left = 0;
    int right = width_;
    while (left < right && qAlpha(row[left]) == 0) ++left;
    while (left < right && qAlpha(row[right - 1]) == 0) --right;
    if (left < right) bounds = bounds.united({left, y, right - left, 1});
  }
  return bounds;
}

void BitmapData::dispose() {
  if (isDisposed()) return;
  stamp_.renew();
  letGoOf(*image_);
  again_ = nullptr;
  width_ = height_ = 0;
  rendererData.reset();
  --liveBuffers;
}

void BitmapData::setReloadable(std::function<Ref<BitmapData>()> again) {
  if (!isDisposed()) again_ = std::move(again);
}

void BitmapData::releasePixels() const {
  if (again_) letGoOf(*image_);
}

const QImage& BitmapData::image() const {
  if (image_->isNull() && !isDisposed()) {
    // Pixels that went for a texture come back as they were; the stamp stays, so that the texture still matches.
    const Ref<BitmapData> again = again_ ? again_() : nullptr;
    if (again && again->rect() == rect()) {
      *image_ = again->image();
    } else {
      *image_ = PixelBuffer::allocate(width_, height_, true);
      image_->fill(Qt::transparent);
    }
  }
  return *image_;
}

QImage& BitmapData::editImage() {
  image();
  again_ = nullptr;  // Changed pixels cannot be decoded again.
  stamp_.renew();
  return *image_;
}

int BitmapData::liveCount() { return liveBuffers; }
