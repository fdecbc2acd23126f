/*
 * Builds small movie files tag by tag, decodes them and checks the pixels, children and fonts that
 * come out. MovieTags collects the tags and wraps them as a file or directly as a clip; MovieFile
 * decodes the bytes, and clips or symbol pictures are then made from it. Pixels are judged by
 * drawing a clip into a bitmap, and time passes only as the loop is advanced. The picture cache is
 * shared by the whole process, so tests that use it work in scratch folders, wait for its queued
 * writes and restore the settings they change.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "platform/base/Loop.h"
#include "platform/data/ByteWriter.h"
#include "platform/data/Zlib.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureCache.h"
#include "platform/io/Files.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieFile.h"
#include "platform/movie/PreparedPictures.h"
#include "platform/movie/format/Tag.h"
#include "platform/text/TextField.h"
#include "support/MovieTags.h"
#include "support/Scratch.h"
#include "support/ScratchFolders.h"

namespace {

using namespace Movie;

using Tags = MovieTags;

constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// Draws into a fresh 40 by 40 bitmap on every call, so successive frames don't mix; a point that
// nothing covers reads as 0.
uint32_t pixelOf(const Ref<MovieClip>& clip, int x, int y) {
  const auto pixels = make<BitmapData>(40, 40);
  pixels->draw(clip);
  return pixels->pixel(x, y);
}

void runFrames(int count) { Loop::advance(count * 1s / Loop::frameRate()); }

}  // namespace

TEST(Movie, PlaysAFileThatFfmpegWrote) {
  const Scratch scratch;
  // At 10 frames a second, 0.3 seconds make three frames. The filter counts from 0, so n = 2
  // paints the third one blue, which is frame 3 for gotoAndStop.
  const std::string path = scratch.encode(
      "-f lavfi -i color=red:size=32x16:rate=10:duration=0.3 -vf drawbox=c=blue:t=fill:enable=eq(n\\,2) -c:v mjpeg",
      "a.swf");
  Ref<MovieFile> file;
  // The callback fills file while the loop settles, so file must not be used before that.
  MovieFile::decodeAsync(Loop::forever(), *Files::read(path), "a.swf", [&](Ref<MovieFile> loaded) { file = loaded; });
  Loop::settle();
  const auto clip = file->createClip();
  EXPECT_EQ(file->frameRate(), 10);
  EXPECT_EQ(clip->totalFrames(), 3);
  EXPECT_EQ(clip->localBounds(), Rect(0, 0, 32, 16));
  // The shift binds tighter than the &, so this takes the red byte. JPEG coding is lossy, hence a
  // threshold instead of an exact colour.
  EXPECT_GT(pixelOf(clip, 1, 1) >> 16 & 255, 240);
  clip->gotoAndStop(3);
  EXPECT_GT(pixelOf(clip, 1, 1) & 255, 240);
}

TEST(Movie, JoinsEdgesThatTwoFillsShare) {
  // Two solid fills, each a type byte 0 followed by red, green, blue and alpha: fill 1 is red,
  // fill 2 blue.
  const Tags fills = Tags().raw({2, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255});
  Tags edges;
  // The last two arguments of startAt name the fills to the left and right of the direction of
  // travel. This run goes left, down and right around the red square, so red lies on its left.
  edges.startAt(10, 0, 1, 0).line(-10, 0).line(0, 10).line(10, 0);
  edges.startAt(10, 0, 0, 2).line(10, 0).line(0, 10).line(-10, 0);
  // The shared edge is drawn once, downwards from (10, 0), with blue on its left and red on its
  // right. Neither square closes unless this single edge serves both.
  edges.startAt(10, 0, 2, 1).line(0, 10);
  // Tag 999 has no meaning to the reader and must be passed over by its length. Placing at x = 5
  // puts red at 5 to 15 and blue at 15 to 25, on either side of the points tested.
  const auto clip = Tags().shape(1, fills, edges).tag(999, Tags().u32(7)).place(1, 1, 5).show().clip();
  EXPECT_EQ(pixelOf(clip, 3, 5), 0);
  EXPECT_EQ(pixelOf(clip, 13, 5), kRed);
  EXPECT_EQ(pixelOf(clip, 17, 5), kBlue);
}

TEST(Movie, DrawsGradientsAndImagesWithAlpha) {
  const Scratch scratch;
  const Bytes jpeg = *Files::read(scratch.encode("-f lavfi -i color=white:size=2x2 -frames:v 1", "a.jpg"));
  const auto scaled = [](double scale) {
    // A matrix in bits: one bit says that scales follow, five give their width of 24 bits, then
    // come both scales in 16.16 fixed point, so 20 is stored as 1310720. The last six bits mean no
    // rotation and no translation.
    return Tags().bits(1, 1).bits(5, 24).bits(24, scale * 65536).bits(24, scale * 65536).bits(6, 0).data;
  };
  Tags tags;
  // A picture one pixel wide and two high with a colour table; the byte before the packed data is
  // the table's size less one. Unpacked, it holds two premultiplied colours, then a row for each
  // index, padded to four bytes. The lower pixel has index 1, red 128 at alpha 128, which reads
  // back as 0x80FF0000.
  tags.tag(Tag::kLosslessWithAlpha, Tags().u16(1).raw({3}).u16(1).u16(2).raw({1}).raw(
                                        Zlib::compress(Bytes{0, 0, 255, 255, 128, 0, 0, 128, 0, 9, 9, 9, 1, 9, 9, 9})));
  // The length of the JPEG comes first, as it tells where the packed alpha begins, one byte a
  // pixel. Only the first of the four pixels is opaque.
  tags.tag(Tag::kJpegWithAlpha, Tags().u16(2).u32(jpeg.size()).raw(jpeg).raw(Zlib::compress(Bytes{255, 0, 0, 0})));
  // Shapes are measured in twentieths of a pixel, so a scale of 20 shows one picture pixel as one
  // pixel on screen.
  tags.square(3, 8, Tags().raw({1, 0x40}).u16(1).raw(scaled(20)));
  // A gradient runs from -16384 to 16384 in its own units. Scaled by 200 / 16384 that is 200
  // twentieths, or 10 pixels, to either side of the square's origin, from black to red.
  tags.square(4, 20, Tags().raw({1, 0x10}).raw(scaled(200.0 / 16384)).raw({2, 0, 0, 0, 0, 255, 255, 255, 0, 0, 255}));
  tags.tag(Tag::kSymbols, Tags().u16(2).u16(1).text("lossless").u16(2).text("photo"));
  const auto file = *MovieFile::decode(tags.place(1, 3, 0).place(2, 4, 20).show().file());

  EXPECT_EQ(file->symbolPixels("lossless")->pixel(0, 1), 0x80FF0000);
  EXPECT_EQ(file->symbolPixels("photo")->pixel(0, 0) >> 24, 255);
  EXPECT_EQ(file->symbolPixels("photo")->pixel(1, 0), 0);
  // The name stands for a picture, not for something that can be placed, so no symbol is created
  // from it.
  EXPECT_FALSE(file->createSymbol("photo"));
  EXPECT_EQ(pixelOf(file->createClip(), 4, 4), kBlue);  // The picture repeats.
  // The square starts at x = 20, so the centre of pixel 25 is 5.5 along it: (5.5 + 10) / 20 of 255
  // is about 198. Pixel 35 lies beyond the gradient's end and keeps the last colour.
  EXPECT_NEAR(pixelOf(file->createClip(), 25, 5) >> 16 & 255, 198, 4);
  EXPECT_EQ(pixelOf(file->createClip(), 35, 5), kRed);
}

TEST(Movie, ReadsPremultipliedPixelsAndKeepsEachChannelWithinItsAlpha) {
  // Alpha, red, green, blue; five pixels, so that both groups of four and single pixels are read.
  const Bytes pixels = {255, 1, 2, 3, 128, 200, 100, 50, 0, 9, 9, 9, 64, 10, 80, 64, 128, 1, 2, 200, 0, 0, 0, 0};
  // A channel larger than its alpha is cut down to it: red 200 at alpha 128 becomes 128, and alpha
  // 0 clears the whole pixel. The sixth group of bytes lies beyond the width of five and is
  // ignored.
  const uint32_t premultiplied[] = {qRgba(1, 2, 3, 255), qRgba(128, 100, 50, 128), 0, qRgba(10, 64, 64, 64),
                                    qRgba(1, 2, 128, 128)};
  for (const bool withAlpha : {true, false}) {
    Tags tags;
    tags.tag(withAlpha ? Tag::kLosslessWithAlpha : Tag::kLossless,
             Tags().u16(1).raw({5}).u16(5).u16(1).raw(Zlib::compress(pixels)));
    const auto file = MovieFile::decode(tags.tag(Tag::kSymbols, Tags().u16(1).u16(1).text("picture")).file());
    ASSERT_TRUE(file);
    const Ref<BitmapData> picture = (*file)->symbolPixels("picture");
    for (int x = 0; x < 5; ++x) {
      const uint8_t* argb = &pixels[4 * x];
      // Without alpha the first byte of each pixel is ignored and the colours are taken unchanged,
      // even where they exceed it.
      const uint32_t expected = withAlpha ? qUnpremultiply(premultiplied[x]) : qRgb(argb[1], argb[2], argb[3]);
      EXPECT_EQ(picture->pixel(x, 0), expected) << x << (withAlpha ? " with alpha" : " opaque");
    }
  }
}

// Four bytes a pixel are unpacked into the picture's own memory; some writers pad them, up to 4 KB, which is read as
// before, and pixels that end short are refused.
TEST(Movie, ReadsLosslessPixelsThatTheirWriterPaddedAndRefusesShortOnes) {
  Bytes pixels;
  for (int i = 0; i < 7 * 3; ++i) pixels.insert(pixels.end(), {255, uint8_t(i), uint8_t(2 * i), uint8_t(3 * i)});
  const struct {
    // The picture takes 7 * 3 * 4 = 84 bytes. A positive extra adds that many bytes of padding, a
    // negative one cuts bytes off, and -84 leaves none at all.
    int extra;
    bool read;
  } cases[] = {{0, true}, {100, true}, {4096, true}, {4097, false}, {-1, false}, {-84, false}};
  for (const auto& [extra, read] : cases) {
    Bytes stored(pixels.begin(), pixels.end() + std::min(extra, 0));
    stored.resize(stored.size() + std::max(extra, 0), 7);
    Tags tags;
    tags.tag(Tag::kLossless, Tags().u16(1).raw({5}).u16(7).u16(3).raw(Zlib::compress(stored)));
    const auto file = MovieFile::decode(tags.tag(Tag::kSymbols, Tags().u16(1).u16(1).text("picture")).file());
    // A refusal may come as a failed decode or as a missing picture; both end up as null here.
    const Ref<BitmapData> picture = file ? (*file)->symbolPixels("picture") : nullptr;
    ASSERT_EQ(picture != nullptr, read) << extra;
    if (!picture) continue;
    for (int i = 0; i < 7 * 3; ++i) EXPECT_EQ(picture->pixel(i % 7, i / 7), qRgb(i, 2 * i, 3 * i)) << extra << " " << i;
  }
}

TEST(Movie, ReadsAPngPictureAndRefusesADamagedOne) {
  const auto source = make<BitmapData>(3, 2, true, 0x80FF0000);
  source->setPixel(2, 1, 0xFF00FF00);
  const Bytes png = source->encodePng();
  const auto withPicture = [](const Bytes& coded) {
    Tags tags;
    // The PNG bytes travel in the JPEG tag, so the reader has to tell the format from the data
    // itself.
    tags.tag(Tag::kJpeg, Tags().u16(1).raw(coded));
    return MovieFile::decode(tags.tag(Tag::kSymbols, Tags().u16(1).u16(1).text("picture")).file());
  };
  const auto file = withPicture(png);
  ASSERT_TRUE(file);
  EXPECT_EQ((*file)->symbolPixels("picture")->pixel(0, 0), 0x80FF0000);
  EXPECT_EQ((*file)->symbolPixels("picture")->pixel(2, 1), 0xFF00FF00);
  // The closing chunk of a PNG takes 12 bytes, so cutting 20 also damages what stands before it.
  EXPECT_FALSE(withPicture(Bytes(png.begin(), png.end() - 20)));
}

// Only the pictures of the symbols shown first are decoded at once; a damaged one elsewhere then refuses nothing.
TEST(Movie, DecodesThePicturesOfOtherSymbolsWhenTheyAreFirstShown) {
  const auto picture = [](int id, Bytes packed) {
    return Tags().tag(Tag::kLossless, Tags().u16(id).raw({5}).u16(1).u16(1).raw(packed));
  };
  const Bytes blue = Zlib::compress(Bytes{255, 0, 0, 255});
  Tags tags;
  tags.raw(picture(1, blue).data).raw(picture(2, Zlib::compress(Bytes{255, 255, 0, 0})).data);
  tags.raw(picture(3, Bytes(blue.begin(), blue.end() - 3)).data);
  // The sprite places picture 1 alone, so showing "first" needs neither the later picture nor the
  // damaged one.
  tags.sprite(4, Tags().place(1, 1, 0).show());
  tags.tag(Tag::kSymbols, Tags().u16(3).u16(4).text("first").u16(2).text("later").u16(3).text("damaged"));
  const Bytes bytes = tags.file();
  const auto decode = [&](std::vector<std::string> shownFirst) {
    Ref<MovieFile> file;
    MovieFile::decodeAsync(
        Loop::forever(), bytes, "a.swf", [&](Ref<MovieFile> decoded) { file = decoded; }, std::move(shownFirst));
    Loop::settle();
    return file;
  };
  // With no symbols named, every picture is decoded at once, and the damaged one makes the whole
  // file fail.
  EXPECT_FALSE(decode({}));
  const auto file = decode({"first"});
  ASSERT_TRUE(file);
  EXPECT_EQ(pixelOf(file->createSymbol("first"), 0, 0), kBlue);
  EXPECT_EQ(file->symbolPixels("later")->pixel(0, 0), kRed);
  EXPECT_EQ(file->symbolPixels("damaged"), nullptr);
  // The second request must fail like the first: a failed decode may not leave a half-made picture
  // behind.
  EXPECT_EQ(file->symbolPixels("damaged"), nullptr);
}

TEST(Movie, MasksAndColoursFollowTheTimeline) {
  Tags tags;
  tags.square(1, 10).square(2, 30);
  // Flags 0x42 mean that a character and a clip depth follow: square 1 at depth 1 becomes a mask
  // for the depths up to 2. Square 2 therefore shows only within the mask, while the copy at depth
  // 3 stays whole.
  tags.tag(Tag::kPlace2, Tags().raw({0x42}).u16(1).u16(1).u16(2)).place(2, 2, 0).place(3, 1, 30).show();
  // The bits announce add and multiply terms of 10 bits each. Red, green and blue are multiplied
  // by 0 and alpha by 256, which stands for 1; then 255 is added to blue. Any colour turns blue
  // and keeps its alpha.
  const Tags redToBlue = Tags().bits(2, 3).bits(4, 10).bits(30, 0).bits(10, 256).bits(20, 0).bits(10, 255).bits(10, 0);
  // Moving the mask to 15 uncovers x = 20 and hides x = 5. Flags 0x09 change what already stands
  // at depth 2, here only its colour, without placing a new object.
  tags.move(1, 15).tag(Tag::kPlace2, Tags().raw({0x09}).u16(2).raw(redToBlue.data)).show();
  const auto clip = tags.tag(Tag::kRemove2, Tags().u16(2)).show().clip();
  const auto row = [&] { return std::vector{pixelOf(clip, 5, 5), pixelOf(clip, 20, 5), pixelOf(clip, 35, 5)}; };
  EXPECT_EQ(row(), (std::vector<uint32_t>{kRed, 0, kRed}));
  clip->gotoAndStop(2);
  EXPECT_EQ(row(), (std::vector<uint32_t>{0, kBlue, kRed}));
  clip->gotoAndStop(3);
  // The mask is still on the timeline after its content has gone, and it is never drawn itself.
  EXPECT_EQ(row(), (std::vector<uint32_t>{0, 0, kRed}));
}

TEST(Movie, ChildrenLiveAsLongAsTheTimelineKeepsThem) {
  const auto jobsBefore = Loop::jobCount();  // Others' jobs, which a test run before this one may have left.
  Tags tags;
  tags.sprite(1, Tags().show().show().show().show().show());
  // The four numbers of rect are edges, left, top, right and bottom, whereas Rect takes a width
  // and height: -2 to 30 gives the width 32 checked below.
  tags.tag(Tag::kTextField, Tags().u16(2).rect(-2, -2, 30, 10).raw({0x88, 0}).text("").text("hello"));
  // Depth decides the order of children, not the time of placing: the caption comes a frame later
  // but at depth 2, and so becomes child 0, below inner at depth 5.
  tags.place(5, 1, 0, "inner").show();
  tags.tag(Tag::kFrameLabel, Tags().text("talk")).place(2, 2, 10, "caption").show();
  const auto clip = tags.move(5, 7).show().clip();
  const auto inner = clip->childByName("inner").as<MovieClip>();
  inner->setVisible(false);

  runFrames(2);
  // Frame 3 has no label of its own, so currentFrameLabel is empty, while currentLabel still gives
  // the last one passed.
  EXPECT_EQ(clip->currentLabel() + "/" + clip->currentFrameLabel(), "talk/");
  EXPECT_EQ(inner->x(), 7);
  EXPECT_EQ(clip->childAt(0).as<TextField>()->text(), "hello");
  EXPECT_EQ(clip->childAt(0)->bounds(), Rect(8, -2, 32, 12));

  runFrames(1);  // Round to the first frame.
  // Frame 1 places inner again at the same depth, and the same object has to be kept. Its own
  // timeline runs on to frame 4 and its visibility stays as the test set it, but its position goes
  // back to the timeline's 0.
  ASSERT_EQ(clip->children(), std::vector<Ref<DisplayObject>>{inner});
  EXPECT_EQ(inner->currentFrame(), 4);
  EXPECT_EQ(inner->x(), 0);
  EXPECT_FALSE(inner->visible());

  // The clip plays on from frame 1 and halts at "talk"; the five frames that follow must not carry
  // it further.
  clip->stopAtFrame(clip->frameOfLabel("talk"));
  runFrames(5);
  EXPECT_EQ(clip->currentFrame(), 2);
  // The clip is disposed from inside its own frame callback. One more frame runs after that, and
  // then none of its jobs may be left in the loop.
  clip->atFrame(3, [&] { clip->dispose(); });
  clip->play();
  runFrames(2);
  EXPECT_EQ(Loop::jobCount(), jobsBefore);
}

// Red follows x, green follows y and blue mixes both, so swapped channels, rows or columns show up
// in a comparison. Full alpha makes premultiplied and plain values the same.
QImage patterned(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgba(x % 256, y % 256, (x ^ y) % 256, 255));
  }
  return image;
}

// What follows a lossless image's id: its format, size and packed pixels, alpha first.
Bytes losslessContent(const QImage& image) {
  Bytes pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb rgb = image.pixel(x, y);
      pixels.insert(pixels.end(),
                    {uint8_t(qAlpha(rgb)), uint8_t(qRed(rgb)), uint8_t(qGreen(rgb)), uint8_t(qBlue(rgb))});
    }
  }
  return Tags().raw({5}).u16(image.width()).u16(image.height()).raw(Zlib::compress(pixels)).data;
}

PictureCache::Key losslessKey(const Bytes& content) {
  // The alpha flag is part of the key, since the same content gives other pixels when it is read
  // as opaque. The key must be built exactly as the reader builds it, or the lookups in these
  // tests find nothing.
  const uint8_t withAlpha = 1;
  return PictureCache::keyOf('l', content, {&withAlpha, 1});
}

// Preparing the packs decodes the pictures inside a movie file as its reader would, ahead of their first showing: a
// large lossless one too, but not a small one, whose pixels the cache would not keep.
TEST(Movie, PreparesThePicturesItHoldsAheadOfTheirShowing) {
  const ScratchFolders folders;
  const QImage large = patterned(640, 480);
  const QImage lossless = patterned(256, 256);
  // One column less than the picture above, 65280 pixels against 65536, so the two fall on either
  // side of the size from which the cache keeps lossless pictures.
  const QImage small = patterned(255, 256);
  const Bytes coded = make<BitmapData>(large)->encodePng();
  Tags tags;
  tags.tag(Tag::kJpeg, Tags().u16(1).raw(coded));
  tags.tag(Tag::kLosslessWithAlpha, Tags().u16(2).raw(losslessContent(lossless)));
  tags.tag(Tag::kLosslessWithAlpha, Tags().u16(3).raw(losslessContent(small)));
  const std::string path = folders.root() + "/movies.pack";
  const Bytes movie = tags.tag(Tag::kSymbols, Tags().u16(1).u16(1).text("picture")).file();
  Files::write(path, movie);

  PictureCache::setPreparing(true);
  // The entry gives the movie's place in the pack as an offset and a length; here it fills the
  // whole file. The "1" is the mark that isPrepared is asked for below.
  PreparedPictures::prepareLater({{path, 0, int64_t(movie.size())}}, "1");
  // Pictures are written from a queue, so the cache on disk is complete only after this call.
  PictureCache::finishWriting();
  PictureCache::setPreparing(false);
  // A separate cache object on the same folder sees just what has reached the disk.
  const PictureCache cache(Folders::cache() + "/pictures");
  EXPECT_EQ(cache.read(PictureCache::keyOf('m', coded)), large);
  EXPECT_EQ(cache.read(losslessKey(losslessContent(lossless))), lossless);
  EXPECT_FALSE(cache.has(losslessKey(losslessContent(small))));
  EXPECT_TRUE(PreparedPictures::isPrepared("1"));
}

// A large lossless picture is read back from the cache, where it is kept apart from the same bytes read opaque.
TEST(Movie, ReadsALargeLosslessPictureFromThePictureCache) {
  const ScratchFolders folders;
  const QImage image = patterned(256, 256);
  const Bytes content = losslessContent(image);
  const auto pictureOf = [&](int tag) {
    Tags tags;
    tags.tag(tag, Tags().u16(1).raw(content));
    const auto file = MovieFile::decode(tags.tag(Tag::kSymbols, Tags().u16(1).u16(1).text("picture")).file());
    return file ? (*file)->symbolPixels("picture")->image() : QImage();
  };
  EXPECT_EQ(pictureOf(Tag::kLosslessWithAlpha), image);
  PictureCache::finishWriting();
  const PictureCache cache(Folders::cache() + "/pictures");
  ASSERT_EQ(cache.read(losslessKey(content)), image);

  QImage kept = image;
  // The stored entry is replaced by one of the same size but another colour. Getting that colour
  // back shows that the reader took the entry and didn't decode the file again.
  kept.fill(qRgba(0, 0, 128, 128));
  ASSERT_TRUE(cache.write(losslessKey(content), kept));
  EXPECT_EQ(pictureOf(Tag::kLosslessWithAlpha), kept);
  // The opaque reading has its own key, so the replaced entry must not reach it.
  EXPECT_EQ(pictureOf(Tag::kLossless), image);

  // An entry whose size is not the picture's refuses it, as a damaged picture does.
  ASSERT_TRUE(cache.write(losslessKey(content), patterned(256, 257)));
  EXPECT_TRUE(pictureOf(Tag::kLosslessWithAlpha).isNull());
}

// A file whose pictures may go: the buffer alone holds a large picture's pixels, which it can let go once its texture
// has them, and which come back from the file's bytes when they are read; a disposed buffer's picture is read again.
TEST(Movie, APictureThatMayGoIsTheBuffersAloneAndIsReadAgainFromTheFile) {
  const ScratchFolders folders;
  PictureCache::setEnabled(false);  // Its queue would share the pixels.
  const QImage image = patterned(256, 256);
  Tags tags;
  tags.tag(Tag::kLosslessWithAlpha, Tags().u16(1).raw(losslessContent(image)));
  const Bytes bytes = tags.tag(Tag::kSymbols, Tags().u16(1).u16(1).text("picture")).file();
  const Ref<MovieFile> file = *MovieFile::decode(bytes);
  int reads = 0;
  // The callback supplies the file's bytes whenever pixels have to be decoded again, and counts
  // each such request.
  file->letPicturesGo([&] {
    ++reads;
    return bytes;
  });
  const Ref<BitmapData> pixels = file->symbolPixels("picture");
  // A detached image shares its pixels with no other copy. If the movie file kept one too,
  // releasing the buffer's pixels would free no memory.
  EXPECT_TRUE(pixels->image().isDetached());
  pixels->releasePixels();
  // Asking for the image after the release brings the pixels back, at the cost of the first read.
  EXPECT_EQ(pixels->image(), image);
  EXPECT_EQ(reads, 1);

  pixels->dispose();
  EXPECT_EQ(file->symbolPixels("picture")->image(), image);
  EXPECT_EQ(reads, 2);
  // The setting holds for the whole process, so later tests would run without a cache if it stayed
  // off.
  PictureCache::setEnabled(true);
}

// A plain file's font is found where it lies, to be used in place; a compressed file's comes only out of its decoding.
TEST(Movie, FindsAnEmbeddedFontWhereItLiesInAPlainFile) {
  const Bytes font = toBytes("OTTO, then the tables of a font");
  Tags tags;
  // The font calls itself "Brush" while its symbol is named "brush". Lookups go by the symbol's
  // name and mind the case, so "Brush" finds nothing below.
  tags.tag(Tag::kFontFile, Tags().u16(7).raw({0}).text("Brush").raw(font))
      .tag(Tag::kSymbols, Tags().u16(1).u16(7).text("brush"))
      .square(1, 10)
      .show();
  const Bytes plain = tags.file(false);
  const std::optional<ByteView> found = MovieFile::findFont(plain, "brush");
  ASSERT_TRUE(found);
  EXPECT_EQ(toBytes(*found), font);
  // The view has to point into the file's own bytes, which shows that nothing was copied; plain
  // must therefore outlive found.
  EXPECT_TRUE(found->data() > plain.data() && found->data() + found->size() < plain.data() + plain.size());
  EXPECT_EQ((*MovieFile::decode(plain))->takeFont("brush"), font);
  EXPECT_FALSE(MovieFile::findFont(plain, "Brush") || MovieFile::findFont(plain, "other"));
  // Some of these cuts come after the font's last byte, and even then a file shorter than it
  // should be yields no font.
  for (size_t n = 0; n < plain.size(); n += 7)
    EXPECT_FALSE(MovieFile::findFont(ByteView(plain).first(n), "brush")) << n;

  const Bytes compressed = tags.file(true);
  EXPECT_FALSE(MovieFile::findFont(compressed, "brush"));
  EXPECT_EQ((*MovieFile::decode(compressed))->takeFont("brush"), font);
}

TEST(Movie, RefusesBadFiles) {
  for (const bool compressed : {false, true}) {
    const Bytes file = Tags().square(1, 10).place(1, 1, 0).show().file(compressed);
    EXPECT_TRUE(MovieFile::decode(file));
    // Each shorter beginning of a valid file is refused, from the empty one to the one that lacks
    // only its last byte.
    for (size_t n = 0; n < file.size(); ++n) EXPECT_FALSE(MovieFile::decode(ByteView(file).first(n))) << n;
  }
  // Each sprite places the one before it several times, so the number of objects multiplies with
  // every level: 3 levels of 10 make 1000 at the bottom, 10 levels would make 10 billion.
  const auto pyramid = [](int levels, int copies) {
    Tags tags;
    for (int id = 1; id <= levels; ++id) {
      Tags timeline;
      for (int depth = 1; depth <= copies; ++depth) timeline.place(depth, id - 1, 0);
      tags.sprite(id, timeline.show());
    }
    return MovieFile::decode(tags.file()).ok();
  };
  EXPECT_TRUE(pyramid(3, 10));
  // The second file stays small in number, but its sprites are nested 1000 deep, which is refused
  // as well.
  EXPECT_FALSE(pyramid(10, 10) || pyramid(1000, 1));
  // At four bytes a pixel this size asks for 14.4 billion bytes, more than 32 bits can count, and
  // no pixel data follows it.
  EXPECT_FALSE(MovieFile::decode(Tags().tag(Tag::kLossless, Tags().u16(1).raw({5}).u16(60'000).u16(60'000)).file()));
  // A clip that places itself gets an empty child.
  EXPECT_EQ(Tags().sprite(1, Tags().place(1, 1, 0).show()).place(1, 1, 0).show().clip()->numChildren(), 1);
}

TEST(Movie, KeepsTheWordsDrawnIntoAPictureWhereItsDrawingShowsThem) {
  Tags tags;
  // The text holds a box as x, y, width and height and then a count of letters. The entry "bad"
  // has no such form and is skipped, which leaves one word.
  tags.picture(1, 200, 40, 0xFFB03227, "20,8,160,24,11 bad").showing(2, 1, 200, 40).place(1, 2, 5).show();
  const Ref<MovieClip> shown = tags.clip();
  ASSERT_EQ(shown->numChildren(), 1);
  const DrawnWords words = wordsDrawnIn(*shown->childAt(0));
  ASSERT_EQ(words.size(), 1u);
  // The box is in the drawing's own coordinates, so the 5 pixels by which it is placed aren't
  // added.
  EXPECT_EQ(words[0].box, Rect(20, 8, 160, 24));
  EXPECT_EQ(words[0].letters, 11);
  // Words belong to the drawing that shows the picture; the clip around it reports none of its
  // children's.
  EXPECT_TRUE(wordsDrawnIn(*shown).empty());
}
