/*
 * Checks BitmapData pixel by pixel, with colours written as 0xAARRGGBB. Small buffers are copied,
 * drawn, encoded, released and disposed, and the results compared with values worked out by hand.
 * The cases centre on what must stay untouched: pixels outside a rectangle or clip, a buffer whose
 * partner is disposed, and changes made since the pixels were loaded.
 */
#include "platform/display/BitmapData.h"

#include "platform/base/Loop.h"
#include "platform/display/Shape.h"

namespace {

TEST(BitmapData, CopiesWithAndWithoutMergingAndWithinItself) {
  const auto glass = make<BitmapData>(2, 2, true, 0x800000FF);
  const auto target = make<BitmapData>(4, 1, true, 0xFFFF0000);
  // Source column -1 does not exist, so target pixel 0 keeps its red, and pixel 1 takes the
  // source's first pixel, alpha included.
  target->copyPixels(*glass, {-1, 0, 2, 1}, {0, 0});
  target->copyPixels(*glass, {0, 0, 1, 1}, {2, 0}, true);
  EXPECT_EQ(target->pixel(0, 0), 0xFFFF0000);
  EXPECT_EQ(target->pixel(1, 0), 0x800000FF);
  // Alpha 0x80 is 128 of 255, which leaves 127 (0x7F) of the red and adds 128 (0x80) of blue.
  EXPECT_EQ(target->pixel(2, 0), 0xFF7F0080);

  const auto before = target->clone();
  // Source and target overlap, so copying left to right in place would smear pixel 0 along the
  // row; the clone holds the values expected.
  target->copyPixels(*target, target->rect(), {1, 0});
  for (int x = 1; x < 4; ++x) EXPECT_EQ(target->pixel(x, 0), before->pixel(x - 1, 0));

  // Opaque pixels replace what is there, merged or not, and glass on an opaque buffer is laid over it; past the edges
  // nothing is written.
  const auto opaque = make<BitmapData>(3, 1, false, 0xFF00FF00);
  const auto strip = make<BitmapData>(4, 1, true, 0x40000000);
  strip->copyPixels(*opaque, opaque->rect(), {2, 0}, true);
  EXPECT_EQ(strip->pixel(1, 0), 0x40000000);
  EXPECT_EQ(strip->pixel(2, 0), 0xFF00FF00);
  EXPECT_EQ(strip->pixel(3, 0), 0xFF00FF00);
  opaque->copyPixels(*glass, {0, 0, 1, 1}, {-1, 0});
  opaque->copyPixels(*glass, {0, 0, 1, 1}, {1, 0});
  EXPECT_EQ(opaque->pixel(0, 0), 0xFF00FF00);
  EXPECT_EQ(opaque->pixel(1, 0), 0xFF007F80);
}

TEST(BitmapData, CopiesChosenLinesUnblendedAndLeavesOthers) {
  const auto source = make<BitmapData>(3, 2, true, 0x80000080);
  source->setPixel(2, 1, 0xFF00FF00);
  const auto opaque = make<BitmapData>(3, 2, false, 0xFF0000FF);
  const auto target = make<BitmapData>(4, 4, true, 0xFFFF0000);
  // Entry i names the source column for target column i, and rows work alike: target (0, 0) takes
  // source (2, 1). An index outside the source, here -1 or 9, leaves that target line as it was.
  const int columns[] = {2, 2, 0, 9};
  const int rows[] = {1, 1, -1, 0};
  target->copyLines(*source, columns, rows);
  const uint32_t expected[4][4] = {{0xFF00FF00, 0xFF00FF00, 0x80000080, 0xFFFF0000},
                                   {0xFF00FF00, 0xFF00FF00, 0x80000080, 0xFFFF0000},
                                   {0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000},
                                   {0x80000080, 0x80000080, 0x80000080, 0xFFFF0000}};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(target->pixel(x, y), expected[y][x]) << x << "," << y;
  }

  target->copyLines(*opaque, columns, rows);
  EXPECT_EQ(target->pixel(0, 3), 0xFF0000FF);
}

TEST(BitmapData, DrawsAnObjectWhereverItStandsAndWithinTheClip) {
  const auto shape = make<Shape>(Rect(1, 1, 4, 4), 0x00FF00);
  shape->setPosition(100, 100);
  shape->setAlpha(0.2);
  const auto target = make<BitmapData>(20, 20);
  target->draw(shape, Matrix::scaling(2, 2), {.clip = Rect(0, 0, 6, 50)});
  // The shape spans 1 to 5, doubled 2 to 10, and the clip ends it at x = 6, giving 4 by 8. Its own
  // position and alpha play no part, so the pixel below is fully opaque.
  EXPECT_EQ(target->opaqueBounds(), Rect(2, 2, 4, 8));
  EXPECT_EQ(target->pixel(3, 3), 0xFF00FF00);
}

TEST(BitmapData, DecodesByContentAndRefusesTheRest) {
  const auto original = make<BitmapData>(16, 8, true, 0xFF336699);
  Ref<BitmapData> decoded;
  BitmapData::decodeAsync(Loop::forever(), original->encodePng(), [&](Ref<BitmapData> pixels) { decoded = pixels; });
  // The decoded picture is handed over by the loop, so it must run before the result is read.
  Loop::settle();
  EXPECT_EQ(decoded->pixel(15, 7), 0xFF336699);
  // JPEG loses detail, so only the size is compared.
  EXPECT_EQ(BitmapData::decode(original->encodeJpeg())->rect(), original->rect());

  // Twenty bytes end inside the PNG's header chunk, after the width. The last of the bad inputs is
  // a plain-text PBM picture, a format that is refused too.
  Bytes cut = original->encodePng();
  cut.resize(20);
  for (const Bytes& bad : {cut, Bytes(), toBytes("P1 1 1 0")}) EXPECT_FALSE(BitmapData::decode(bad));
  EXPECT_THROW(make<BitmapData>(100000, 100000), std::length_error);
}

TEST(BitmapData, AReloadableBufferComesBackWhenReadUntilItChanges) {
  int decoded = 0;
  const auto buffer = make<BitmapData>(3, 2, true, 0xFF112233);
  buffer->setReloadable([&decoded] {
    ++decoded;
    return make<BitmapData>(3, 2, true, 0xFF112233);
  });
  const uint64_t stamp = buffer->stamp();
  buffer->releasePixels();
  EXPECT_EQ(buffer->pixel(2, 1), 0xFF112233);
  // The stamp stays the same because the content does, though the pixels were loaded anew.
  EXPECT_EQ(buffer->stamp(), stamp);
  EXPECT_EQ(decoded, 1);

  // Loading again would lose this change, so from here releasePixels must keep the pixels, and the
  // loader is not called a second time.
  buffer->setPixel(0, 0, 0xFF00FF00);
  buffer->releasePixels();
  EXPECT_EQ(buffer->pixel(0, 0), 0xFF00FF00);
  EXPECT_EQ(decoded, 1);

  // Pixels that cannot be had again come back clear, in their size.
  const auto lost = make<BitmapData>(4, 4, true, 0xFFFFFFFF);
  lost->setReloadable([] { return nullptr; });
  lost->releasePixels();
  EXPECT_EQ(lost->clone()->pixel(3, 3), 0);
  EXPECT_EQ(lost->rect(), Rect(0, 0, 4, 4));
}

TEST(BitmapData, ADisposedBufferIsHarmless) {
  const auto other = make<BitmapData>(4, 4, true, 0xFFFFFFFF);
  const auto gone = other->clone();
  gone->dispose();
  gone->draw(*other);
  gone->copyPixels(*other, other->rect(), {});
  gone->clear();
  other->draw(*gone);
  other->copyPixels(*gone, other->rect(), {});
  // A clone of a disposed buffer is itself disposed, and reading a pixel gives 0.
  EXPECT_TRUE(gone->clone()->isDisposed());
  EXPECT_EQ(gone->pixel(0, 0), 0);
  EXPECT_EQ(other->pixel(0, 0), 0xFFFFFFFF);
}

}  // namespace
