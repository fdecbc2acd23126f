/*
 * Checks PngDecoder against Qt's own PNG reader, on files built in memory. randomPng fills a Png
 * with unfiltered samples from a fixed seed, Png::filtered applies the row filters, and Png::file
 * packs the result into checksummed chunks. For good images the same bytes are decoded both ways
 * and the premultiplied pixels compared. For damaged ones a test either changes the struct or the
 * packed stream first, so that the chunk checksums agree with the bad content, or changes or cuts
 * the finished bytes.
 */
#include "platform/display/PngDecoder.h"

#include <zlib.h>

#include <QImage>
#include <random>

#include "platform/data/Zlib.h"
#include "platform/display/BitmapData.h"

namespace {

// The numbers go into the IHDR chunk as they stand, so they must stay PNG's own colour type codes.
enum ColorType { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

// Samples per pixel. A type that PNG does not define counts as one sample, like grey and palette,
// so a file of type 7 can still be built.
int channelsOf(int colorType) {
  return colorType == kRgb ? 3 : colorType == kGreyAlpha ? 2 : colorType == kRgba ? 4 : 1;
}

// Highest byte first, as PNG stores its numbers: 0x01020304 is appended as 1, 2, 3, 4.
void put32(Bytes& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data but not the
// length. That is why `start` is taken after the length is written.
void putChunk(Bytes& out, const char* type, const Bytes& data) {
  put32(out, uint32_t(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// Gives the value that a filter subtracts from a byte, from its unfiltered neighbours. The sum for
// filter 3 is made in int, so 200 and 100 average to 150 without wrapping. Filter 0 predicts
// nothing, and nor does an unknown number such as 5, which leaves the line's bytes as they are
// behind a bad type.
uint8_t predict(int filter, int left, int up, int upLeft) {
  switch (filter) {
    case 1: return uint8_t(left);
    case 2: return uint8_t(up);
    case 3: return uint8_t((left + up) / 2);
    // Picks the neighbour nearest to left + up - upLeft. The order of the comparisons settles
    // ties: left first, then up. With left 3, up 6 and upLeft 5 the guess is 4, left and upLeft
    // are both 1 away, and the result is 3.
    case 4: {
      const int guess = left + up - upLeft;
      const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
      return uint8_t(toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft);
    }
    default: return 0;
  }
}

// A PNG file written by hand, so that every colour type, depth and filter can be had, and spoilt at will.
struct Png {
  int width = 1;
  int height = 1;
  int depth = 8;
  int colorType = kRgba;
  Bytes palette;       // PLTE's data.
  Bytes transparency;  // tRNS's data.
  Bytes lines;         // Unfiltered, without filter types.
  int splitPixelData = 1;

  // Bytes in a line, rounded up because each line starts on a fresh byte: 13 one-bit grey pixels
  // take (13 + 7) / 8 = 2.
  std::size_t lineSize() const { return (std::size_t(width) * depth * channelsOf(colorType) + 7) / 8; }

  // Line y is written with filter `filters[y % size]`.
  Bytes filtered(std::vector<int> filters) const {
    const std::size_t size = lineSize();
    // The distance back to the matching byte of the pixel on the left. Below eight bits a pixel
    // the division gives 0, so the step is held at one whole byte.
    const std::size_t step = std::max(1, depth * channelsOf(colorType) / 8);
    Bytes out;
    // The number of lines comes from the data and not from `height`, so a test can make the header
    // disagree with the pixels by changing `height` alone.
    for (int y = 0; y * size < lines.size(); ++y) {
      const int filter = filters[y % filters.size()];
      out.push_back(uint8_t(filter));
      const uint8_t* line = &lines[y * size];
      // Both pointers read the unfiltered lines, never `out`, since the predictions are made from
      // original values. The first line has none above it, and its missing neighbours count as 0.
      const uint8_t* prior = y > 0 ? line - size : nullptr;
      for (std::size_t i = 0; i < size; ++i) {
        const int left = i >= step ? line[i - step] : 0;
        const int up = prior ? prior[i] : 0;
        const int upLeft = prior && i >= step ? prior[i - step] : 0;
        // The difference wraps modulo 256: 3 less a prediction of 5 is stored as 254.
        out.push_back(uint8_t(line[i] - predict(filter, left, up, upLeft)));
      }
    }
    return out;
  }

  // A `packed` that is not empty replaces the pixel stream, and `filters` is then not looked at.
  // Otherwise `filters` needs at least one entry, because filtered() divides by its size.
  Bytes file(std::vector<int> filters = {0, 1, 2, 3, 4}, Bytes packed = {}) const {
    if (packed.empty()) packed = Zlib::compress(filtered(filters));
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    put32(header, width);
    put32(header, height);
    header.insert(header.end(), {uint8_t(depth), uint8_t(colorType), 0, 0, 0});
    putChunk(out, "IHDR", header);
    if (!palette.empty()) putChunk(out, "PLTE", palette);
    if (!transparency.empty()) putChunk(out, "tRNS", transparency);
    // An extra chunk that the decoder has to step over. The length 20 is given because the text
    // holds a zero byte, at which a plain string would end after "Comment".
    putChunk(out, "tEXt", toBytes(std::string_view("Comment\0made by hand", 20)));
    // Rounded so that there are at most `splitPixelData` chunks and none is empty: 10 bytes in 3
    // parts gives a part of 4, hence chunks of 4, 4 and 2.
    const std::size_t part = packed.size() / splitPixelData + 1;
    for (std::size_t at = 0; at < packed.size(); at += part) {
      putChunk(out, "IDAT", Bytes(packed.begin() + at, packed.begin() + std::min(at + part, packed.size())));
    }
    putChunk(out, "IEND", {});
    return out;
  }
};

// The same seed gives the same image on each run, so a failure can be repeated.
Png randomPng(int width, int height, int depth, int colorType, uint32_t seed) {
  std::mt19937 random(seed);
  Png png{.width = width, .height = height, .depth = depth, .colorType = colorType};
  // The resize fills the lines with zeros, which the packing of small samples below relies on, as
  // it only sets bits.
  png.lines.resize(png.lineSize() * height);
  // Indices stay within a palette of six. Other samples are often at their ends, where premultiplying an alpha has
  // its special cases, or small, where the neighbours that a filter weighs are often as near as each other.
  const int most = colorType == kPalette ? std::min(5, (1 << depth) - 1) : (1 << std::min(depth, 8)) - 1;
  // Of eight picks, one gives 0, one gives `most`, three give a value from 0 to 2 and three give
  // anything up to `most`. At one bit the small range shrinks to 0 and 1.
  const auto sample = [&] {
    const int pick = random() % 8;
    return pick == 0 ? 0 : pick == 1 ? most : int(random() % (pick < 5 ? std::min(most + 1, 3) : most + 1));
  };
  // Counts samples, except at sixteen bits, where each sample is two bytes that are drawn
  // separately.
  const int perLine = width * channelsOf(colorType) * std::max(1, depth / 8);
  for (int y = 0; y < height; ++y) {
    uint8_t* line = &png.lines[y * png.lineSize()];
    for (int i = 0; i < perLine; ++i) {
      // Below eight bits the first sample takes the highest bits. At depth 2, sample 1 goes into
      // byte 0, shifted left by 8 - 2 - 2 = 4.
      if (depth >= 8)
        line[i] = uint8_t(sample());
      else
        line[i * depth / 8] |= uint8_t(sample() << (8 - depth - i * depth % 8));
    }
  }
  if (colorType == kPalette) png.palette = {255, 0, 0, 0, 255, 0, 10, 20, 30, 200, 100, 50, 0, 0, 0, 255, 255, 255};
  return png;
}

// The expected image, in the same premultiplied format that the decoder must give, so that pixels
// can be compared as raw values.
QImage byQt(const Bytes& file) {
  return QImage::fromData(QByteArrayView(file.data(), file.size()), "PNG")
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A failed ASSERT leaves only this function, so the first wrong pixel is reported once and the
// calling test goes on.
void expectSamePixels(const QImage& ours, const QImage& theirs) {
  ASSERT_FALSE(theirs.isNull());
  ASSERT_FALSE(ours.isNull());
  ASSERT_EQ(ours.size(), theirs.size());
  ASSERT_EQ(ours.format(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < ours.height(); ++y) {
    for (int x = 0; x < ours.width(); ++x) {
      ASSERT_EQ(ours.pixel(x, y), theirs.pixel(x, y)) << "at " << x << "," << y;
    }
  }
}

struct Kind {
  int colorType;
  int depth;
  Bytes transparency;
};

TEST(PngDecoder, DecodesEachKindAndFilterAsQtDoes) {
  // For grey and RGB the transparency names one clear colour, two bytes to a sample, so {0, 0, 0,
  // 1, 0, 2} is the colour 0, 1, 2. For a palette it lists alphas by index, and entries past its
  // end are opaque.
  const Kind kinds[] = {
      {kRgba, 8, {}},
      {kRgb, 8, {}},
      {kRgb, 8, {0, 0, 0, 1, 0, 2}},
      {kGreyAlpha, 8, {}},
      {kGrey, 8, {}},
      {kGrey, 8, {0, 255}},
      {kGrey, 4, {0, 3}},
      {kGrey, 2, {}},
      {kGrey, 1, {}},
      {kPalette, 8, {}},
      {kPalette, 8, {0, 128, 255, 7}},
      {kPalette, 4, {90}},
      {kPalette, 2, {}},
      {kPalette, 1, {0, 40}},
  };
  // Odd widths leave a part-filled last byte at small depths, and pixels over when they are taken
  // in fours: 67 is 16 fours and 3.
  const std::pair<int, int> sizes[] = {{1, 1}, {3, 7}, {13, 5}, {64, 9}, {67, 10}};
  uint32_t seed = 1;
  for (const Kind& kind : kinds) {
    for (const auto [width, height] : sizes) {
      Png png = randomPng(width, height, kind.depth, kind.colorType, ++seed);
      png.transparency = kind.transparency;
      png.splitPixelData = height % 3 + 1;
      SCOPED_TRACE(testing::Message() << "colour type " << kind.colorType << ", depth " << kind.depth << ", " << width
                                      << " by " << height);
      // The lists {4} and {3, 1} put a filter that looks upwards on the first line, where there is
      // nothing above.
      for (const auto& filters : std::vector<std::vector<int>>{{0, 1, 2, 3, 4}, {4}, {3, 1}}) {
        const Bytes file = png.file(filters);
        const PngDecoder decoder(file);
        ASSERT_TRUE(decoder.canDecode());
        EXPECT_EQ(decoder.width(), width);
        expectSamePixels(decoder.decode(), byQt(file));
      }
    }
  }
}

// A sheet's pixels lie mostly in runs of clear or opaque ones, which are premultiplied in groups of four without a
// product; a group that mixes them, or holds other alphas, is not.
TEST(PngDecoder, DecodesRunsOfClearAndOpaquePixelsAsQtDoes) {
  for (const int width : {13, 67}) {
    Png png = randomPng(width, 6, 8, kRgba, uint32_t(width));
    for (int y = 0; y < png.height; ++y) {
      uint8_t* line = &png.lines[y * png.lineSize()];
      for (int x = 0; x < width; ++x) {
        const int run = (x / 4 + y) % 4;  // Clear, opaque, either at random, and the random samples.
        const int alpha = run == 0 ? 0 : run == 1 ? 255 : run == 2 ? (x * 7 + y) % 3 == 0 ? 0 : 255 : -1;
        // Only the alpha is replaced. Clear pixels keep their random colour, which premultiplying
        // has to bring to 0.
        if (alpha >= 0) line[4 * x + 3] = uint8_t(alpha);
      }
    }
    SCOPED_TRACE(testing::Message() << width << " wide");
    const Bytes file = png.file({0, 1, 4});
    expectSamePixels(PngDecoder(file).decode(), byQt(file));
  }
}

TEST(PngDecoder, ShowsAPaletteIndexBeyondThePaletteInItsFirstColour) {
  Png png = randomPng(4, 1, 8, kPalette, 1);
  png.lines = {1, 6, 255, 1};
  png.transparency = {100, 200};
  const QImage image = PngDecoder(png.file()).decode();
  expectSamePixels(image, byQt(png.file()));
  // Entry 0 is pure red with alpha 100, or 0x64, so its premultiplied red is 0x64 too. Indices 6
  // and 255 both lie past the six entries.
  EXPECT_EQ(image.pixel(1, 0), 0x64640000u);
  EXPECT_EQ(image.pixel(2, 0), 0x64640000u);
}

TEST(PngDecoder, LeavesOtherKindsToQt) {
  // Sixteen bits, interlaced, and a colour type that does not exist.
  Png deep = randomPng(5, 3, 16, kRgb, 2);
  Png interlaced = randomPng(5, 3, 8, kRgba, 3);
  Bytes interlacedFile = interlaced.file();
  interlacedFile[28] = 1;
  Png strange = randomPng(5, 3, 8, 7, 4);
  for (const Bytes& file : {deep.file(), interlacedFile, strange.file()}) EXPECT_FALSE(PngDecoder(file).canDecode());

  // The sixteen-bit file that PngDecoder turns down must still decode through BitmapData.
  const Ref<BitmapData> decoded = BitmapData::decode(deep.file());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 5);
}

TEST(PngDecoder, RefusesDamagedFiles) {
  const Png png = randomPng(9, 6, 8, kRgba, 5);
  const Bytes sound = png.file();
  ASSERT_FALSE(PngDecoder(sound).decode().isNull());
  const auto spoilt = [&](std::size_t at, uint8_t value) {
    Bytes file = sound;
    file.at(at) = value;
    return file;
  };
  // IEND takes 12 bytes and the IDAT checksum 4, so this is the fourteenth byte from the end of
  // the pixel data, ahead of the stream's own four-byte checksum.
  const std::size_t pixelData = sound.size() - 12 - 12 - 6;  // Inside the last IDAT's data.
  Png paletteless = randomPng(9, 6, 8, kPalette, 6);
  paletteless.palette.clear();
  Png ragged = randomPng(9, 6, 8, kPalette, 6);
  ragged.palette.pop_back();
  Png shorter = png;
  shorter.height = 7;
  Png longer = png;
  longer.height = 5;
  Png huge = png;
  huge.width = 20000;
  Png damagedStream = png;
  // The chunk checksum is computed later, over the changed bytes, so only the check at the end of
  // the compressed stream can notice this.
  const Bytes wrongChecksum = [&] {
    Bytes packed = Zlib::compress(png.filtered({1}));
    packed.back() ^= 1;
    return packed;
  }();

  // Each case keeps the first 33 bytes, the signature and IHDR, whole and consistent. So canDecode
  // must still say yes and the fault come out in decode, as a null image.
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"cut in the pixels", Bytes(sound.begin(), sound.begin() + pixelData)},
      {"cut before the pixels", Bytes(sound.begin(), sound.begin() + 40)},
      {"a pixel chunk's checksum", spoilt(sound.size() - 12 - 1, sound[sound.size() - 13] ^ 1)},
      {"a pixel byte", spoilt(pixelData, sound[pixelData] ^ 0x55)},
      {"a filter type", Png(png).file({5})},
      {"no palette", paletteless.file()},
      {"a palette of part of a colour", ragged.file()},
      {"fewer lines than the header says", shorter.file()},
      {"more lines than the header says", longer.file()},
      {"wider than any buffer", huge.file({0}, Zlib::compress(Bytes(5 * (20000 * 4 + 1))))},
      {"the stream's own checksum", damagedStream.file({}, wrongChecksum)},
      {"not deflate", damagedStream.file({}, toBytes("not a stream at all"))},
  };
  for (const auto& [fault, file] : cases) {
    SCOPED_TRACE(fault);
    const PngDecoder decoder(file);
    EXPECT_TRUE(decoder.canDecode());
    EXPECT_TRUE(decoder.decode().isNull());
  }

  // The signature's 8 bytes, the length and type's 8 and the header's 13 put the checksum at byte
  // 29. A cut at 30 leaves one byte of it.
  const Bytes header = spoilt(29, sound[29] ^ 1);  // The header's checksum.
  for (const Bytes& file : {header, Bytes(sound.begin(), sound.begin() + 30), Bytes()}) {
    const PngDecoder decoder(file);
    EXPECT_FALSE(decoder.canDecode());
    EXPECT_TRUE(decoder.decode().isNull());
  }
}

}  // namespace
