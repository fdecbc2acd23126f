#include "platform/display/PictureCache.h"

#include <gtest/gtest.h>
#include <libdeflate.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QThreadPool>
#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "platform/base/Loop.h"
#include "platform/data/Zlib.h"
#include "platform/device/Memory.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureCacheWriter.h"
#include "platform/display/Stage.h"
#include "platform/movie/PreparedPictures.h"
#include "platform/movie/format/ImageReader.h"
#include "platform/render/RenderAhead.h"
#include "support/ScratchFolders.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kHeaderSize = 52;

// Large enough to be kept, and with pixels that differ from line to line and in alpha.
QImage picture(int seed, bool transparent = true, int width = 640, int height = 480) {
  QImage image(width, height, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const int alpha = transparent ? (x * 7 + y + seed) % 256 : 255;
      row[x] = qPremultiply(qRgba((x + seed) % 256, (y * 3) % 256, (x ^ y) % 256, alpha));
    }
  }
  return image;
}

std::string entryPath(const PictureCache& cache, const PictureCache::Key& key) {
  return cache.folder() + "/" + key.fileName();
}

std::vector<std::string> entriesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(folder)) names.push_back(item.path().filename().string());
  std::ranges::sort(names);
  return names;
}

TEST(PictureCache, ReadsBackExactlyThePixelsItWasGiven) {
  const ScratchFolders folders;
  const PictureCache cache(folders.root() + "/pictures");
  for (const bool transparent : {true, false}) {
    const QImage image = picture(transparent, transparent, 700, 401);
    const auto key = PictureCache::keyOf('t', asBytes(transparent ? "clear" : "opaque"));
    ASSERT_TRUE(cache.write(key, image));
    const QImage back = cache.read(key);
    EXPECT_EQ(back.format(), image.format());
    EXPECT_EQ(back, image);
  }
  // A line padded beyond its pixels is stored without the padding.
  const QImage wide = picture(3);
  const QImage padded(wide.constBits(), 600, 480, wide.bytesPerLine(), wide.format());
  const auto key = PictureCache::keyOf('t', asBytes("padded"));
  ASSERT_TRUE(cache.write(key, padded));
  EXPECT_EQ(cache.read(key), padded);
}

TEST(PictureCache, KeysTellApartTheBytesTheirSplitAndTheDecoder) {
  const Bytes coded = toBytes("0123456789");
  const auto key = PictureCache::keyOf('b', coded);
  EXPECT_EQ(key, PictureCache::keyOf('b', ByteView(coded).first(4), ByteView(coded).subspan(4)));
  EXPECT_NE(key, PictureCache::keyOf('m', coded));
  EXPECT_NE(key, PictureCache::keyOf('b', asBytes("0123456788")));
  EXPECT_NE(key.fileName(), PictureCache::keyOf('b', asBytes("01234567890")).fileName());
}

// Each way an entry on disk can be wrong, and what it is.
TEST(PictureCache, RemovesADamagedOrForeignEntryAndFindsNothing) {
  const ScratchFolders folders;
  const PictureCache cache(folders.root() + "/pictures");
  const auto key = PictureCache::keyOf('t', asBytes("picture"));
  const auto other = PictureCache::keyOf('t', asBytes("another picture"));
  const Bytes sound = PictureCache::pack(key, picture(1));
  ASSERT_FALSE(sound.empty());
  ASSERT_EQ(PictureCache::unpack(key, sound), picture(1));

  const auto changed = [&](std::size_t at, uint8_t value) {
    Bytes entry = sound;
    entry.at(at) = value;
    return entry;
  };
  const std::vector<std::pair<const char*, Bytes>> spoilt = {
      {"empty", {}},
      {"header only", Bytes(sound.begin(), sound.begin() + kHeaderSize)},
      {"cut short", Bytes(sound.begin(), sound.end() - 1)},
      {"one more byte",
       [&] {
         Bytes entry = sound;
         entry.push_back(0);
         return entry;
       }()},
      {"another magic", changed(0, 'W')},
      {"another version", changed(4, 9)},
      {"wider", changed(8, sound[8] + 1)},
      {"huge", changed(11, 0x7F)},
      {"another format", changed(16, 5)},
      {"no format at all", changed(17, 0x32)},
      {"another key", PictureCache::pack(other, picture(1))},
      {"another decoder",
       PictureCache::pack({.decoder = 'u', .crc = key.crc, .adler = key.adler, .length = key.length}, picture(1))},
      {"a payload byte changed", changed(sound.size() / 2, sound[sound.size() / 2] ^ 1)},
      {"a payload checksum changed", changed(28, sound[28] ^ 1)},
  };
  for (const auto& [what, entry] : spoilt) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(PictureCache::unpack(key, entry).isNull());
    ASSERT_TRUE(Files::write(entryPath(cache, key), entry));
    EXPECT_TRUE(cache.read(key).isNull());
    EXPECT_FALSE(fs::exists(entryPath(cache, key)));
  }
}

// A payload whose checksum is right but which inflates to the wrong size, or not at all, is refused as well.
TEST(PictureCache, RefusesAPayloadThatDoesNotFillThePicture) {
  const auto key = PictureCache::keyOf('t', asBytes("picture"));
  const Bytes small = PictureCache::pack(key, picture(1, true, 512, 512));
  const Bytes large = PictureCache::pack(key, picture(1, true, 513, 512));
  ASSERT_FALSE(small.empty());
  // The header of the larger picture over the payload of the smaller: sound checksum, too few pixels.
  Bytes mixed(large.begin(), large.begin() + kHeaderSize);
  mixed.insert(mixed.end(), small.begin() + kHeaderSize, small.end());
  std::copy_n(small.begin() + 28, 4, mixed.begin() + 28);
  std::copy_n(small.begin() + 40, 8, mixed.begin() + 40);
  EXPECT_TRUE(PictureCache::unpack(key, mixed).isNull());
  // A payload that is no LZ4 at all.
  Bytes garbage(small.begin(), small.begin() + kHeaderSize);
  garbage.resize(small.size(), 0xFF);
  const uint32_t sum = libdeflate_crc32(0, garbage.data() + kHeaderSize, garbage.size() - kHeaderSize);
  for (int i = 0; i < 4; ++i) garbage[28 + i] = uint8_t(sum >> (8 * i));
  EXPECT_TRUE(PictureCache::unpack(key, garbage).isNull());
}

TEST(PictureCache, RemovesTheLeastRecentlyUsedBeyondItsCapacity) {
  const ScratchFolders folders;
  const std::string folder = folders.root() + "/pictures";
  const auto key = [](int n) { return PictureCache::keyOf('t', asBytes("picture " + std::to_string(n))); };
  const int64_t entrySize = int64_t(PictureCache::pack(key(0), picture(0)).size());
  const PictureCache cache(folder, entrySize * 5 / 2);
  ASSERT_TRUE(cache.write(key(0), picture(0)));
  ASSERT_TRUE(cache.write(key(1), picture(0)));
  std::this_thread::sleep_for(std::chrono::milliseconds(5));  // File times may be coarser than a write.
  EXPECT_FALSE(cache.read(key(0)).isNull());
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(cache.write(key(2), picture(0)));
  std::vector kept = {key(0).fileName(), key(2).fileName()};
  std::ranges::sort(kept);
  EXPECT_EQ(entriesIn(folder), kept);
  // What is left after a removal is counted towards the next one.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(cache.write(key(3), picture(0)));
  kept = {key(2).fileName(), key(3).fileName()};
  std::ranges::sort(kept);
  EXPECT_EQ(entriesIn(folder), kept);
}

// Entries are written in a child that is killed at random moments: whatever it leaves is whole or is no entry, and
// what a dead writer left half done is cleared once it is old.
TEST(PictureCache, AKilledWriterLeavesOnlyWholeEntries) {
  const ScratchFolders folders;
  const std::string folder = folders.root() + "/pictures";
  const QImage image = picture(5, true, 1024, 1024);
  const auto key = [](int n) { return PictureCache::keyOf('t', asBytes("picture " + std::to_string(n))); };
  for (int round = 0; round < 12; ++round) {
    const pid_t child = fork();
    if (child == 0) {
      const PictureCache cache(folder);
      for (int n = 0;; ++n) cache.write(key(n % 4), image);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(2000 * round + 300));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  const PictureCache cache(folder);
  int whole = 0;
  bool leftHalfDone = false;
  for (const std::string& name : entriesIn(folder)) {
    if (name.starts_with(".writing-")) {
      leftHalfDone = true;
      fs::last_write_time(folder + "/" + name, fs::file_time_type::clock::now() - std::chrono::hours(1));
      continue;
    }
    for (int n = 0; n < 4; ++n) {
      if (name == key(n).fileName()) {
        EXPECT_EQ(cache.read(key(n)), image) << name;
        ++whole;
      }
    }
  }
  EXPECT_GT(whole, 0);
  ASSERT_TRUE(cache.write(key(9), image));  // Clears what was abandoned.
  for (const std::string& name : entriesIn(folder)) EXPECT_FALSE(name.starts_with(".writing-")) << name;
  if (!leftHalfDone) GTEST_LOG_(INFO) << "no kill fell within a write";
}

// Both decoders look in the process's cache first: an entry planted under a file's key is what it decodes to.
TEST(PictureCache, DecodersReadTheirEntriesAndKeepWhatTheyDecode) {
  const ScratchFolders folders;
  const PictureCache cache(Folders::cache() + "/pictures");
  const Bytes png = make<BitmapData>(picture(2))->encodePng();
  const Bytes jpeg = make<BitmapData>(picture(4, false))->encodeJpeg();
  for (const Bytes& file : {png, jpeg}) {
    const QImage decoded = BitmapData::decode(file)->image();
    PictureCache::finishWriting();
    const auto key = PictureCache::keyOf('b', file);
    ASSERT_EQ(cache.read(key), decoded);
    EXPECT_EQ(BitmapData::decode(file)->image(), decoded);
    ASSERT_TRUE(cache.write(key, picture(7)));
    EXPECT_EQ(BitmapData::decode(file)->image(), picture(7));
    PictureCache::setEnabled(false);
    EXPECT_EQ(BitmapData::decode(file)->image(), decoded);
    PictureCache::setEnabled(true);
  }

  // The movie reader keys a JPEG with its alpha plane, apart from the same file on its own.
  const Bytes alpha = Zlib::compress(Bytes(640 * 480, 0x80));
  const QImage withAlpha = Movie::ImageReader().readCoded(jpeg, alpha);
  PictureCache::finishWriting();
  const auto key = PictureCache::keyOf('m', jpeg, alpha);
  EXPECT_EQ(cache.read(key), withAlpha);
  EXPECT_EQ(qAlpha(withAlpha.pixel(10, 10)), 0x80);
  EXPECT_EQ(Movie::ImageReader().readCoded(jpeg, alpha), withAlpha);
  EXPECT_EQ(qAlpha(Movie::ImageReader().readCoded(jpeg).pixel(10, 10)), 0xFF);

  // A small picture is not kept.
  const Bytes icon = make<BitmapData>(picture(1, true, 255, 256))->encodePng();
  BitmapData::decode(icon);
  PictureCache::finishWriting();
  EXPECT_FALSE(fs::exists(entryPath(cache, PictureCache::keyOf('b', icon))));
}

// What a picture decoded in an opening costs to pack and write is paid a few seconds after the client last decoded,
// showed a screen or moved the pointer, or as it leaves.
TEST(PictureCache, WritesItsEntriesOnlyOnceTheClientRestsOrLeaves) {
  const ScratchFolders folders;
  const PictureCache cache(Folders::cache() + "/pictures");
  std::vector<Bytes> files;
  for (int seed = 0; seed < 4; ++seed) files.push_back(make<BitmapData>(picture(seed))->encodePng());
  const auto isKept = [&](int n) { return fs::exists(entryPath(cache, PictureCache::keyOf('b', files.at(n)))); };
  const std::size_t pictureBytes = 640 * 480 * 4;
  PictureCache::watchForRest();

  BitmapData::decode(files[0]);
  Loop::advance(2s);
  BitmapData::decode(files[1]);
  Loop::advance(2s);
  Memory::noteBusy();
  Loop::advance(3s);
  PictureCache::awaitWriting();
  EXPECT_FALSE(isKept(0) || isKept(1));
  EXPECT_EQ(PictureCacheWriter::queuedBytes(), 2 * pictureBytes);
  Loop::advance(1s);
  PictureCache::awaitWriting();
  EXPECT_TRUE(isKept(0) && isKept(1));
  EXPECT_EQ(PictureCacheWriter::queuedBytes(), 0u);

  BitmapData::decode(files[2]);
  Loop::turn([] { Stage::get().emit(Stage::kDeactivate); });
  PictureCache::awaitWriting();
  EXPECT_TRUE(isKept(2));
  BitmapData::decode(files[3]);
  Loop::turn([] { Stage::get().emit(Stage::kExiting); });
  EXPECT_TRUE(isKept(3));
}

// The pictures waiting are decoded pixels: past the bound, the oldest give way to the newest.
TEST(PictureCache, DropsTheOldestWaitingEntriesBeyondItsBound) {
  const ScratchFolders folders;
  const PictureCache cache(Folders::cache() + "/pictures");
  fs::create_directories(cache.folder());
  const QImage large = picture(1, true, 2048, 2048);
  const std::size_t fitting = PictureCacheWriter::kMostQueuedBytes / large.sizeInBytes();
  ASSERT_GE(fitting, 2u);
  const auto key = [](std::size_t n) { return PictureCache::keyOf('t', asBytes("picture " + std::to_string(n))); };
  for (std::size_t n = 0; n <= fitting; ++n) PictureCacheWriter::add(cache.folder(), key(n), large);
  PictureCacheWriter::add(cache.folder(), key(fitting), large);  // Already waiting.
  EXPECT_EQ(PictureCacheWriter::queuedBytes(), fitting * large.sizeInBytes());
  // One picture past the bound on its own is not kept, and drops nothing.
  PictureCacheWriter::add(cache.folder(), key(99), QImage(4096, 4097, QImage::Format_ARGB32_Premultiplied));
  EXPECT_EQ(PictureCacheWriter::queuedBytes(), fitting * large.sizeInBytes());

  PictureCache::finishWriting();
  EXPECT_FALSE(cache.has(key(0)));
  for (std::size_t n = 1; n <= fitting; ++n) EXPECT_EQ(cache.read(key(n)), large) << n;
  EXPECT_FALSE(cache.has(key(99)));
}

// A screen opened again before the client has rested finds what it decoded still waiting: decoded anew, the same
// pixels would be held twice, the queue's copy and the new one.
TEST(PictureCache, APictureDecodedAgainWhileItsEntryWaitsSharesTheWaitingPixels) {
  const ScratchFolders folders;
  const ByteView coded = asBytes("a large picture");
  int decodes = 0;
  const auto decode = [&] {
    ++decodes;
    return picture(3);
  };
  const QImage first = PictureCache::findOrDecode('w', coded, {}, decode);
  const QImage again = PictureCache::findOrDecode('w', coded, {}, decode);
  EXPECT_EQ(decodes, 1);
  EXPECT_EQ(again.constBits(), first.constBits());
  EXPECT_EQ(PictureCacheWriter::queuedBytes(), std::size_t(first.sizeInBytes()));
  // What was found there may still be refused, as an entry read from disk.
  EXPECT_THROW(
      PictureCache::findOrDecode('w', coded, {}, decode, [](const QImage&) { throw std::runtime_error("no"); }),
      std::runtime_error);

  // Found again, an entry becomes the newest, and so is the last to give way to those that come.
  const QImage other = picture(4, true, 1024, 1024);
  const auto key = [](int n) { return PictureCache::keyOf('w', asBytes("other " + std::to_string(n))); };
  PictureCacheWriter::add(Folders::cache() + "/pictures", key(0), other);
  EXPECT_FALSE(PictureCache::findOrDecode('w', coded, {}, decode).isNull());
  const std::size_t room = PictureCacheWriter::kMostQueuedBytes - PictureCacheWriter::queuedBytes();
  for (std::size_t n = 1; n <= room / other.sizeInBytes() + 1; ++n) {
    PictureCacheWriter::add(Folders::cache() + "/pictures", key(int(n)), other);
  }
  EXPECT_TRUE(PictureCacheWriter::find(Folders::cache() + "/pictures", key(0)).isNull());
  EXPECT_EQ(PictureCacheWriter::find(Folders::cache() + "/pictures", PictureCache::keyOf('w', coded)).constBits(),
            first.constBits());

  PictureCache::finishWriting();
  EXPECT_EQ(PictureCache::findOrDecode('w', coded, {}, decode), first);
  EXPECT_EQ(decodes, 1);
}

// Pixels that only the queue holds any longer cost memory of their own: past their bound the oldest of them go, while
// those still shown wait as before.
TEST(PictureCache, DropsTheOldestLoneWaitingEntriesBeyondTheirBound) {
  const ScratchFolders folders;
  const PictureCache cache(Folders::cache() + "/pictures");
  fs::create_directories(cache.folder());
  const auto key = [](int n) { return PictureCache::keyOf('l', asBytes("lone " + std::to_string(n))); };
  const QImage shown = picture(2, true, 1024, 1024);
  const std::size_t bytes = std::size_t(shown.sizeInBytes());
  const int fitting = int(PictureCacheWriter::kMostLoneBytes / bytes);
  PictureCacheWriter::add(cache.folder(), key(-1), shown);
  for (int n = 0; n <= fitting; ++n) PictureCacheWriter::add(cache.folder(), key(n), picture(n, true, 1024, 1024));
  EXPECT_EQ(PictureCacheWriter::queuedBytes(), (fitting + 2) * bytes);  // The last is let go only after it came.
  PictureCacheWriter::add(cache.folder(), key(-2), shown);
  EXPECT_EQ(PictureCacheWriter::queuedBytes(), (fitting + 2) * bytes);

  PictureCache::finishWriting();
  EXPECT_TRUE(cache.has(key(-1)) && cache.has(key(-2)));
  EXPECT_FALSE(cache.has(key(0)));
  for (int n = 1; n <= fitting; ++n) EXPECT_TRUE(cache.has(key(n))) << n;
}

// A picture that goes, as with the screen that showed it, may leave its pixels alone in the queue: those beyond the
// bound go at once, not when the next picture comes, which may be a whole opening later.
TEST(PictureCache, APictureThatGoesLeavesNoLonePixelsBeyondTheirBound) {
  const ScratchFolders folders;
  const std::string folder = Folders::cache() + "/pictures";
  const PictureCache cache(folder);
  fs::create_directories(folder);
  const auto key = [](int n) { return PictureCache::keyOf('g', asBytes("gone " + std::to_string(n))); };
  const std::size_t bytes = std::size_t(picture(0, true, 1024, 1024).sizeInBytes());
  const int fitting = int(PictureCacheWriter::kMostLoneBytes / bytes);
  for (int n = 0; n < fitting; ++n) PictureCacheWriter::add(folder, key(n), picture(n, true, 1024, 1024));
  Ref<BitmapData> freed = make<BitmapData>(picture(98, true, 1024, 1024));
  const Ref<BitmapData> disposed = make<BitmapData>(picture(99, true, 1024, 1024));
  PictureCacheWriter::add(folder, key(98), freed->image());
  PictureCacheWriter::add(folder, key(99), disposed->image());
  ASSERT_EQ(PictureCacheWriter::queuedBytes(), (fitting + 2) * bytes);

  disposed->dispose();
  EXPECT_EQ(PictureCacheWriter::queuedBytes(), (fitting + 1) * bytes);
  freed.reset();
  Loop::turn([] {});
  EXPECT_EQ(PictureCacheWriter::queuedBytes(), fitting * bytes);
  PictureCache::finishWriting();
  // The two oldest made room for the two that went.
  for (int n = 0; n < fitting; ++n) EXPECT_EQ(cache.has(key(n)), n >= 2) << n;
  EXPECT_TRUE(cache.has(key(98)) && cache.has(key(99)));
}

// Behind a loading screen the scene being built gives its pixels to its textures as they come: the queue keeps none
// that only it holds, neither those the screen before left nor those let go meanwhile, and keeps them again once the
// stage shows.
TEST(PictureCache, KeepsNoLonePixelsWhileALoadingScreenHidesTheStage) {
  const ScratchFolders folders;
  const std::string folder = Folders::cache() + "/pictures";
  const PictureCache cache(folder);
  fs::create_directories(folder);
  const auto key = [](int n) { return PictureCache::keyOf('h', asBytes("hidden " + std::to_string(n))); };
  const std::size_t bytes = std::size_t(picture(0).sizeInBytes());
  PictureCacheWriter::add(folder, key(0), picture(0));
  const Ref<BitmapData> shown = make<BitmapData>(picture(1));
  PictureCacheWriter::add(folder, key(1), shown->image());
  ASSERT_EQ(PictureCacheWriter::queuedBytes(), 2 * bytes);

  RenderAhead::setStageHidden(true);
  EXPECT_EQ(PictureCacheWriter::queuedBytes(), bytes);  // The one still shown stays.
  const Ref<BitmapData> built = make<BitmapData>(picture(2));
  PictureCacheWriter::add(folder, key(2), built->image());
  shown->dispose();
  built->dispose();
  EXPECT_EQ(PictureCacheWriter::queuedBytes(), 0u);

  RenderAhead::setStageHidden(false);
  const Ref<BitmapData> later = make<BitmapData>(picture(3));
  PictureCacheWriter::add(folder, key(3), later->image());
  later->dispose();
  EXPECT_EQ(PictureCacheWriter::queuedBytes(), bytes);
  PictureCache::finishWriting();
  for (int n = 0; n < 3; ++n) EXPECT_FALSE(cache.has(key(n))) << n;
  EXPECT_TRUE(cache.has(key(3)));
}

// Preparing decodes the large pictures of a pack into entries, and notes the version once all are done.
TEST(PictureCache, PreparesTheLargePicturesOfPacksOnce) {
  const ScratchFolders folders;
  const PictureCache cache(Folders::cache() + "/pictures");
  const Bytes png = make<BitmapData>(picture(3))->encodePng();
  const Bytes jpeg = make<BitmapData>(picture(5, false))->encodeJpeg();
  const Bytes icon = make<BitmapData>(picture(1, true, 255, 256))->encodePng();
  const Bytes text = toBytes("{\"not\": \"a picture\"}");
  Bytes contents;
  std::vector<PictureCache::Stored> stored;
  const std::string pack = folders.root() + "/a.pack";
  for (const Bytes* part : {&text, &png, &icon, &jpeg}) {
    stored.push_back({pack, int64_t(contents.size()), int64_t(part->size())});
    contents.insert(contents.end(), part->begin(), part->end());
  }
  stored.push_back({pack, int64_t(contents.size()) - 10, 20});  // Beyond the end of the file.
  stored.push_back({folders.root() + "/missing.pack", 0, 100});
  Files::write(pack, contents);
  const auto pngKey = PictureCache::keyOf('b', png);
  const auto jpegKey = PictureCache::keyOf('b', jpeg);
  std::vector both{pngKey.fileName(), jpegKey.fileName()};
  std::ranges::sort(both);

  PreparedPictures::prepareLater(stored, "1");
  PictureCache::finishWriting();
  EXPECT_FALSE(fs::exists(Folders::cache() + "/pictures")) << "prepared without being turned on";

  PictureCache::setPreparing(true);
  PreparedPictures::prepareLater(stored, "1");
  PictureCache::finishWriting();
  EXPECT_EQ(entriesIn(cache.folder()), both);
  EXPECT_EQ(cache.read(pngKey), BitmapData::decode(png)->image());
  EXPECT_TRUE(PreparedPictures::isPrepared("1"));
  EXPECT_FALSE(PreparedPictures::isPrepared("2"));

  // The same version is not looked at again; a new one skips the entries there are.
  fs::remove(entryPath(cache, jpegKey));
  ASSERT_TRUE(cache.write(pngKey, picture(9)));
  PreparedPictures::prepareLater(stored, "1");
  PictureCache::finishWriting();
  EXPECT_EQ(entriesIn(cache.folder()), std::vector{pngKey.fileName()});
  PreparedPictures::prepareLater(stored, "2");
  PictureCache::finishWriting();
  EXPECT_EQ(entriesIn(cache.folder()), both);
  EXPECT_EQ(cache.read(pngKey), picture(9));
  EXPECT_TRUE(PreparedPictures::isPrepared("2"));
  PictureCache::setPreparing(false);
}

std::atomic<int> filesPrepared{0};
void countFile(const PictureCache&, const PictureCache::Stored&, ByteView) { ++filesPrepared; }

// The writer waits for the decoding threads to be idle before it takes the next file. A preparation stopped or
// replaced by an empty one meanwhile must leave it nothing to take.
TEST(PictureCache, APreparationEmptiedWhileTheWriterWaitsIsLeftAlone) {
  const ScratchFolders folders;
  const std::string pack = folders.root() + "/a.pack";
  Files::write(pack, toBytes("contents"));
  const std::vector<PictureCache::Stored> stored{{pack, 0, 8}};
  PictureCache::setPreparing(true);
  filesPrepared = 0;

  std::atomic<bool> decoding{true};
  QThreadPool::globalInstance()->start([&] {
    while (decoding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  PictureCache::prepareLater(countFile, stored, "1");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  PictureCache::prepareLater(countFile, {}, "2");
  decoding = false;
  QThreadPool::globalInstance()->waitForDone();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // The writer's next look at the decoding threads.
  PictureCache::finishWriting();
  EXPECT_EQ(filesPrepared, 0);
  EXPECT_FALSE(PictureCache::isPrepared("1"));

  PictureCache::prepareLater(countFile, stored, "3");
  PictureCache::finishWriting();
  EXPECT_EQ(filesPrepared, 1);
  EXPECT_TRUE(PictureCache::isPrepared("3"));
  PictureCache::setPreparing(false);
}

}  // namespace
