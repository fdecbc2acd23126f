#include "platform/display/PngDecoder.h"

#include <libdeflate.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include "platform/data/Zlib.h"
#include "platform/display/PixelBuffer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

enum ColorType { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };
enum Filter { kNone, kSub, kUp, kAverage, kPaeth };

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kChunkFrame = 12;  // Length, type and checksum.
constexpr std::size_t kHeaderLength = 13;
constexpr uint32_t kLargestField = 0x7FFFFFFF;  // For a length or a side.

constexpr uint32_t chunkType(const char (&name)[5]) {
  return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 | uint32_t(uint8_t(name[2])) << 8 |
         uint8_t(name[3]);
}

uint32_t bigEndian32(const uint8_t* bytes) {
  return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

int channelsOf(int colorType) {
  switch (colorType) {
    case kRgb: return 3;
    case kGreyAlpha: return 2;
    case kRgba: return 4;
    default: return 1;
  }
}

bool decodedHere(int colorType, int depth) {
  const bool small = depth == 1 || depth == 2 || depth == 4 || depth == 8;
  return colorType == kGrey || colorType == kPalette ? small : depth == 8 && channelsOf(colorType) > 1;
}

struct Chunk {
  uint32_t type = 0;
  ByteView data;
  uint32_t checksum = 0;

  bool sound() const {
    uint8_t name[4];
    for (int i = 0; i < 4; ++i) name[i] = uint8_t(type >> (24 - 8 * i));
    return libdeflate_crc32(libdeflate_crc32(0, name, 4), data.data(), data.size()) == checksum;
  }
};

// The chunks after the signature, in order. One whose length runs past the end of the file ends them.
class Chunks {
 public:
  explicit Chunks(ByteView file) : file_(file) {}

  std::optional<Chunk> next() {
    if (file_.size() - at_ < kChunkFrame) return std::nullopt;
    const uint32_t length = bigEndian32(&file_[at_]);
    if (length > kLargestField || length > file_.size() - at_ - kChunkFrame) return std::nullopt;
    Chunk chunk{bigEndian32(&file_[at_ + 4]), file_.subspan(at_ + 8, length), bigEndian32(&file_[at_ + 8 + length])};
    at_ += kChunkFrame + length;
    return chunk;
  }

 private:
  ByteView file_;
  std::size_t at_ = sizeof kSignature;
};

// Rounds channel * alpha / 255 to the nearest, as Qt's premultiplication does, so that pictures match its own.
uint32_t scaled(uint32_t channel, uint32_t alpha) {
  const uint32_t product = channel * alpha;
  return (product + (product >> 8) + 0x80) >> 8;
}

QRgb premultiplied(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
  return alpha << 24 | scaled(red, alpha) << 16 | scaled(green, alpha) << 8 | scaled(blue, alpha);
}

uint32_t load32(const uint8_t* bytes) {
  uint32_t value;
  std::memcpy(&value, bytes, 4);
  return value;
}

void store32(uint8_t* bytes, uint32_t value) { std::memcpy(bytes, &value, 4); }

uint8_t paeth(int left, int up, int upLeft) {
  const int toLeft = std::abs(up - upLeft);
  const int toUp = std::abs(left - upLeft);
  const int toUpLeft = std::abs(left + up - 2 * upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return uint8_t(left);
  return uint8_t(toUp <= toUpLeft ? up : upLeft);
}

#if defined(__SSE2__)

// One pixel of four bytes, as 16-bit lanes.
__m128i widen(const uint8_t* bytes) {
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(load32(bytes))), _mm_setzero_si128());
}

void narrow(uint8_t* bytes, __m128i lanes) {
  store32(bytes, static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes))));
}

__m128i absolute(__m128i lanes) { return _mm_max_epi16(lanes, _mm_sub_epi16(_mm_setzero_si128(), lanes)); }

__m128i choose(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// Undoes Paeth's filter for the 16-bit lanes of one or two pixels at once.
__m128i paethStep(__m128i raw, __m128i left, __m128i up, __m128i upLeft) {
  const __m128i upToUpLeft = _mm_sub_epi16(up, upLeft);
  const __m128i leftToUpLeft = _mm_sub_epi16(left, upLeft);
  const __m128i toLeft = absolute(upToUpLeft);
  const __m128i toUp = absolute(leftToUpLeft);
  const __m128i toUpLeft = absolute(_mm_add_epi16(upToUpLeft, leftToUpLeft));
  const __m128i least = _mm_min_epi16(_mm_min_epi16(toLeft, toUp), toUpLeft);
  const __m128i nearest =
      choose(_mm_cmpeq_epi16(toLeft, least), left, choose(_mm_cmpeq_epi16(toUp, least), up, upLeft));
  return _mm_and_si128(_mm_add_epi16(raw, nearest), _mm_set1_epi16(0xFF));
}

// Two lines with Paeth's filter, of four bytes a pixel, at once. A pixel waits on the one to its left, so a single
// line leaves the processor idle most of the time; here the second line runs a pixel behind the first, and the low
// half of each register holds a pixel of the first line, the high half one of the second.
void unpaethTwoLines(const uint8_t* raw, const uint8_t* nextRaw, uint8_t* line, uint8_t* next, const uint8_t* prior,
                     std::size_t size) {
  const __m128i zero = _mm_setzero_si128();
  __m128i upLeft = widen(prior);
  __m128i left = paethStep(widen(raw), zero, upLeft, zero);
  narrow(line, left);
  const auto keep = [](uint8_t* first, uint8_t* second, __m128i pixels) {
    const __m128i packed = _mm_packus_epi16(pixels, pixels);
    if (first) store32(first, static_cast<uint32_t>(_mm_cvtsi128_si32(packed)));
    store32(second, static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(packed, 4))));
  };
  for (std::size_t i = 4; i < size; i += 4) {
    const __m128i up = _mm_unpacklo_epi64(widen(prior + i), left);
    left = paethStep(_mm_unpacklo_epi64(widen(raw + i), widen(nextRaw + i - 4)), left, up, upLeft);
    keep(line + i, next + i - 4, left);
    upLeft = up;
  }
  const __m128i up = _mm_unpacklo_epi64(zero, left);
  keep(nullptr, next + size - 4, paethStep(_mm_unpacklo_epi64(zero, widen(nextRaw + size - 4)), left, up, upLeft));
}

// Four bytes a pixel: each pixel depends on its left neighbour, so the four channels go together.
bool unfilterFourBytes(int filter, const uint8_t* raw, uint8_t* line, const uint8_t* prior, std::size_t size) {
  const __m128i bytes = _mm_set1_epi16(0xFF);
  if (filter == kSub) {
    __m128i left = _mm_setzero_si128();
    for (std::size_t i = 0; i < size; i += 4) {
      left = _mm_add_epi8(left, _mm_cvtsi32_si128(static_cast<int>(load32(raw + i))));
      store32(line + i, static_cast<uint32_t>(_mm_cvtsi128_si32(left)));
    }
  } else if (filter == kAverage) {
    __m128i left = _mm_setzero_si128();
    for (std::size_t i = 0; i < size; i += 4) {
      const __m128i mean = _mm_srli_epi16(_mm_add_epi16(left, widen(prior + i)), 1);
      left = _mm_and_si128(_mm_add_epi16(widen(raw + i), mean), bytes);
      narrow(line + i, left);
    }
  } else if (filter == kPaeth) {
    __m128i left = _mm_setzero_si128();
    __m128i upLeft = _mm_setzero_si128();
    for (std::size_t i = 0; i < size; i += 4) {
      const __m128i up = widen(prior + i);
      left = paethStep(widen(raw + i), left, up, upLeft);
      narrow(line + i, left);
      upLeft = up;
    }
  } else {
    return false;
  }
  return true;
}

#endif

// Undoes the filter of the bytes `raw` of a line into `line`, with `prior` the line above, unfiltered. The first
// pixel has no neighbours to its left: they count as zero.
bool unfilter(int filter, const uint8_t* raw, uint8_t* line, const uint8_t* prior, std::size_t size, std::size_t step) {
  switch (filter) {
    case kNone: std::memcpy(line, raw, size); return true;
    case kUp:
      for (std::size_t i = 0; i < size; ++i) line[i] = uint8_t(raw[i] + prior[i]);
      return true;
    case kSub:
    case kAverage:
    case kPaeth: break;
    default: return false;
  }
#if defined(__SSE2__)
  if (step == 4) return unfilterFourBytes(filter, raw, line, prior, size);
#endif
  const std::size_t first = std::min(step, size);
  if (filter == kSub) {
    std::memcpy(line, raw, first);
    for (std::size_t i = step; i < size; ++i) line[i] = uint8_t(raw[i] + line[i - step]);
  } else if (filter == kAverage) {
    for (std::size_t i = 0; i < first; ++i) line[i] = uint8_t(raw[i] + (prior[i] >> 1));
    for (std::size_t i = step; i < size; ++i) line[i] = uint8_t(raw[i] + ((line[i - step] + prior[i]) >> 1));
  } else {
    for (std::size_t i = 0; i < first; ++i) line[i] = uint8_t(raw[i] + prior[i]);
    for (std::size_t i = step; i < size; ++i)
      line[i] = uint8_t(raw[i] + paeth(line[i - step], prior[i], prior[i - step]));
  }
  return true;
}

void convertRgba(const uint8_t* in, QRgb* out, int width) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i colorLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  const __m128i opaqueLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i half = _mm_set1_epi16(0x80);
  const auto premultiply = [&](__m128i pixels) {
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    alpha = _mm_or_si128(_mm_and_si128(alpha, colorLanes), opaqueLanes);
    __m128i product = _mm_mullo_epi16(pixels, alpha);
    product = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), half), 8);
    // Red, green, blue, alpha to the order of a QRgb in memory.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(product, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
  };
  // Most of a sheet lies in runs of clear or opaque pixels, whose premultiplied form needs no product: clear ones are
  // all zero, and opaque ones keep their channels, red and blue changing places.
  const __m128i alphas = _mm_set1_epi32(int(0xFF000000));
  const __m128i redAndBlue = _mm_set1_epi32(0x00FF00FF);
  for (; x + 4 <= width; x += 4) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4 * x));
    auto* const at = reinterpret_cast<__m128i*>(out + x);
    const __m128i alpha = _mm_and_si128(pixels, alphas);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) {
      _mm_storeu_si128(at, zero);
    } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphas)) == 0xFFFF) {
      const __m128i swapped = _mm_and_si128(pixels, redAndBlue);
      const __m128i kept = _mm_andnot_si128(redAndBlue, pixels);
      _mm_storeu_si128(at, _mm_or_si128(kept, _mm_or_si128(_mm_slli_epi32(swapped, 16), _mm_srli_epi32(swapped, 16))));
    } else {
      const __m128i low = premultiply(_mm_unpacklo_epi8(pixels, zero));
      const __m128i high = premultiply(_mm_unpackhi_epi8(pixels, zero));
      _mm_storeu_si128(at, _mm_packus_epi16(low, high));
    }
  }
#endif
  for (; x < width; ++x) {
    const uint8_t* pixel = in + 4 * x;
    out[x] = premultiplied(pixel[0], pixel[1], pixel[2], pixel[3]);
  }
}

void convertGreyAlpha(const uint8_t* in, QRgb* out, int width) {
  for (int x = 0; x < width; ++x, in += 2) out[x] = premultiplied(in[0], in[0], in[0], in[1]);
}

void convertRgb(const uint8_t* in, QRgb* out, int width, std::optional<uint32_t> clear) {
  for (int x = 0; x < width; ++x, in += 3) {
    const uint32_t rgb = uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2];
    out[x] = rgb == clear ? 0 : 0xFF000000 | rgb;
  }
}

// Palette pictures, and grey ones of 8 bits or fewer, through a table of their colours.
void convertIndexed(const uint8_t* in, QRgb* out, int width, int depth, const std::array<QRgb, 256>& colors) {
  if (depth == 8) {
    for (int x = 0; x < width; ++x) out[x] = colors[in[x]];
    return;
  }
  const int perByte = 8 / depth;
  const unsigned mask = (1u << depth) - 1;
  for (int x = 0; x < width; ++x) {
    const int shift = 8 - depth * (x % perByte + 1);
    out[x] = colors[in[x / perByte] >> shift & mask];
  }
}

struct Colors {
  ByteView palette;
  ByteView transparency;
};

std::array<QRgb, 256> colorTable(int colorType, int depth, const Colors& colors) {
  std::array<QRgb, 256> table;
  if (colorType == kPalette) {
    const std::size_t count = colors.palette.size() / 3;
    for (std::size_t i = 0; i < count; ++i) {
      const uint8_t* rgb = &colors.palette[3 * i];
      const uint32_t alpha = i < colors.transparency.size() ? colors.transparency[i] : 255;
      table[i] = premultiplied(rgb[0], rgb[1], rgb[2], alpha);
    }
    // An index beyond the palette shows its first colour, as in Qt's own reader.
    std::fill(table.begin() + count, table.end(), table[0]);
    return table;
  }
  const uint32_t most = (1u << depth) - 1;
  for (uint32_t sample = 0; sample <= most; ++sample) {
    const uint32_t grey = sample * 255 / most;
    table[sample] = 0xFF000000 | grey << 16 | grey << 8 | grey;
  }
  if (colors.transparency.size() == 2) {
    const uint32_t clear = uint32_t(colors.transparency[0]) << 8 | colors.transparency[1];
    if (clear <= most) table[clear] = 0;
  }
  return table;
}

// The colour that tRNS makes transparent in an RGB picture, if it names one that 8 bits can hold.
std::optional<uint32_t> clearColor(ByteView transparency) {
  if (transparency.size() != 6) return std::nullopt;
  uint32_t rgb = 0;
  for (int i = 0; i < 3; ++i) {
    const uint32_t channel = uint32_t(transparency[2 * i]) << 8 | transparency[2 * i + 1];
    if (channel > 255) return std::nullopt;
    rgb = rgb << 8 | channel;
  }
  return rgb;
}

// Reads the chunks before the pixel data, and gives the palette and transparency that they hold. `firstData` gets the
// first chunk of pixel data. Nothing when a palette is damaged, the chunks end first, or a palette picture has none.
std::optional<Colors> readColors(Chunks& chunks, int colorType, int depth, std::optional<Chunk>& firstData) {
  Colors colors;
  std::optional<Chunk> chunk;
  while ((chunk = chunks.next()) && chunk->type != chunkType("IDAT")) {
    if (chunk->type == chunkType("PLTE") && colorType == kPalette) {
      if (chunk->data.empty() || chunk->data.size() % 3 != 0 || chunk->data.size() > 3 * 256 || !chunk->sound())
        return std::nullopt;
      colors.palette = chunk->data.first(std::min<std::size_t>(chunk->data.size(), 3u << depth));
    } else if (chunk->type == chunkType("tRNS") && chunk->sound()) {
      colors.transparency = chunk->data;
    } else if (chunk->type == chunkType("IEND")) {
      return std::nullopt;
    }
  }
  if (!chunk || (colorType == kPalette && colors.palette.empty())) return std::nullopt;
  if (colorType == kPalette && colors.transparency.size() > colors.palette.size() / 3) colors.transparency = {};
  firstData = chunk;
  return colors;
}

// The pixel data may be split over many chunks; inflating wants it in one piece. That is the first chunk's own data
// when it is the only one, else a copy of all in `joined`, made once their size is known: grown chunk by chunk, as
// writers cut the data into chunks of 8 KB, it was copied and its memory made anew about as many times as it has
// doubled. Nothing when one of them is damaged.
std::optional<ByteView> joinData(Chunks& chunks, const Chunk& firstData, Bytes& joined) {
  std::vector<ByteView> parts;
  std::size_t size = 0;
  for (std::optional<Chunk> chunk = firstData; chunk && chunk->type == chunkType("IDAT"); chunk = chunks.next()) {
    if (!chunk->sound()) return std::nullopt;
    parts.push_back(chunk->data);
    size += chunk->data.size();
  }
  if (parts.size() == 1) return parts.front();
  joined.reserve(size);
  for (const ByteView part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return ByteView(joined);
}

}  // namespace

PngDecoder::PngDecoder(ByteView file) : file_(file) {
  constexpr std::size_t kHeaderEnd = sizeof kSignature + kChunkFrame + kHeaderLength;
  if (file.size() < kHeaderEnd || std::memcmp(file.data(), kSignature, sizeof kSignature) != 0) return;
  const std::optional<Chunk> header = Chunks(file).next();
  if (!header || header->type != chunkType("IHDR") || header->data.size() != kHeaderLength || !header->sound()) return;
  const uint8_t* fields = header->data.data();
  const uint32_t width = bigEndian32(fields);
  const uint32_t height = bigEndian32(fields + 4);
  depth_ = fields[8];
  colorType_ = fields[9];
  const bool plain = fields[10] == 0 && fields[11] == 0 && fields[12] == 0;  // Deflate, one filter set, no interlace.
  if (width < 1 || height < 1 || width > kLargestField || height > kLargestField) return;
  width_ = static_cast<int>(width);
  height_ = static_cast<int>(height);
  canDecode_ = plain && decodedHere(colorType_, depth_);
}

std::string PngDecoder::text(std::string_view keyword) const {
  if (width_ == 0) return {};
  Chunks chunks(file_);
  chunks.next();
  for (std::optional<Chunk> chunk; (chunk = chunks.next()) && chunk->type != chunkType("IDAT");) {
    if (chunk->type != chunkType("tEXt") || chunk->data.size() <= keyword.size()) continue;
    const std::string_view data(reinterpret_cast<const char*>(chunk->data.data()), chunk->data.size());
    if (data.substr(0, keyword.size()) == keyword && data[keyword.size()] == '\0' && chunk->sound())
      return std::string(data.substr(keyword.size() + 1));
  }
  return {};
}

QImage PngDecoder::decode() const {
  if (!canDecode_ || !PixelBuffer::fits(width_, height_)) return {};
  Chunks chunks(file_);
  chunks.next();
  std::optional<Chunk> firstData;
  const std::optional<Colors> colors = readColors(chunks, colorType_, depth_, firstData);
  if (!colors) return {};
  Bytes joined;
  const std::optional<ByteView> packed = joinData(chunks, *firstData, joined);
  if (!packed) return {};

  const int channels = channelsOf(colorType_);
  const std::size_t step = std::max(1, depth_ * channels / 8);
  const std::size_t size = (std::size_t(width_) * depth_ * channels + 7) / 8;
  const std::size_t unpacked = (size + 1) * height_;
  // A damaged or hostile file may claim far more pixels than its data can hold.
  if (unpacked / Zlib::kMostRatio > packed->size()) return {};
  // Only grey and palette pictures look their pixels up; a table is work that a small picture notices.
  std::array<QRgb, 256> table;
  if (colorType_ == kGrey || colorType_ == kPalette) table = colorTable(colorType_, depth_, *colors);
  const std::optional<uint32_t> clear = colorType_ == kRgb ? clearColor(colors->transparency) : std::nullopt;

  try {
    // The lines are inflated into the end of the image's own memory, and its pixels written over them from the
    // start. A pixel takes at least as many bytes as it had in its line, less the filter type's byte that each line
    // begins with, and that room is at the end: so the pixels written so far never reach a line still to be read.
    QImage image = PixelBuffer::allocate(width_, height_, unpacked);
    const std::size_t room = std::max<std::size_t>(unpacked, image.sizeInBytes());
    uint8_t* lines = image.bits() + room - unpacked;
    // Exactly the lines' size: data that ends short of it or goes on beyond it is damaged.
    if (!Zlib::uncompressInto(*packed, {lines, unpacked})) return {};
    // The line above, and room for the next one or two.
    Bytes unfiltered(3 * size);
    uint8_t* prior = unfiltered.data();
    uint8_t* line = prior + size;
    uint8_t* next = line + size;
    const auto show = [&](int y, const uint8_t* pixels) {
      auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
      if (colorType_ == kRgba)
        convertRgba(pixels, out, width_);
      else if (colorType_ == kRgb)
        convertRgb(pixels, out, width_, clear);
      else if (colorType_ == kGreyAlpha)
        convertGreyAlpha(pixels, out, width_);
      else
        convertIndexed(pixels, out, width_, depth_, table);
    };
    for (int y = 0; y < height_; ++y) {
      const uint8_t* raw = lines + y * (size + 1);
#if defined(__SSE2__)
      const uint8_t* nextRaw = raw + size + 1;
      if (step == 4 && y + 1 < height_ && raw[0] == kPaeth && nextRaw[0] == kPaeth) {
        unpaethTwoLines(raw + 1, nextRaw + 1, line, next, prior, size);
        show(y, line);
        show(++y, next);
        std::swap(prior, next);
        std::swap(line, next);
        continue;
      }
#endif
      if (!unfilter(raw[0], raw + 1, line, prior, size, step)) return {};
      show(y, line);
      std::swap(line, prior);
    }
    return image;
  } catch (const std::bad_alloc&) {
    return {};
  }
}
