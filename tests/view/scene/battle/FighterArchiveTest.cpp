#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "platform/base/Loop.h"
#include "platform/data/ByteWriter.h"
#include "platform/display/PictureCache.h"
#include "support/TestStore.h"
#include "view/scene/battle/fighter/AnimationArchive.h"

namespace {

// Entries of a name and a zlib stream, each after its big-endian length.
Bytes archiveOf(const std::vector<std::pair<std::string, Bytes>>& entries) {
  ByteWriter out;
  for (const auto& [name, bytes] : entries) {
    const Bytes packed = Zlib::compress(bytes);
    out.u32(uint32_t(name.size())).text(name).u32(uint32_t(packed.size())).bytes(packed);
  }
  return out.take();
}

// Large enough to be kept, with pixels that differ from one place to the next.
QImage page(int seed) {
  QImage image(512, 400, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qPremultiply(qRgba(x + seed, y, x ^ y, (x + y) % 256)));
  }
  return image;
}

Ref<BitmapData> shownPage(const std::string& path, const std::string& name) {
  const auto owner = make<Object>();
  Ref<BitmapData> shown;
  AnimationArchive::open(*owner, path, AssetReader::kLocalized, [&](std::optional<AnimationArchive> archive) {
    ASSERT_TRUE(archive);
    archive->decodePage(*owner, name, 1, [&](Ref<TextureAtlas> atlas) { shown = atlas->sheet()->bitmapData(); });
  });
  for (int turn = 0; turn < 100 && !shown; ++turn) Loop::advance(10ms);
  owner->dispose();
  return shown;
}

// After an update, the large pages of the packs' archives are decoded ahead of their first showing, which then reads
// them back from the cache. Damaged archives are passed over, and the rest are prepared all the same.
TEST(FighterArchive, ItsLargePagesArePreparedForTheirFirstShowing) {
  TestStore store;
  const Bytes large = make<BitmapData>(page(1))->encodePng();
  const Bytes small = TestStore::png(100, 100);
  const Bytes description = toBytes(
      "<TextureAtlas><SubTexture name=\"idle0\" x=\"0\" y=\"0\" width=\"9\" height=\"9\"/>"
      "</TextureAtlas>");
  const Bytes fighter = archiveOf({{"a.xml", toBytes("<frames/>")},
                                   {"1.png", large},
                                   {"1.xml", description},
                                   {"2.png", small},
                                   {"2.xml", description}});
  Bytes flipped = archiveOf({{"1.png", make<BitmapData>(page(2))->encodePng()}});
  flipped.back() ^= 0xFF;  // The stream's check value.
  const Bytes cut = Bytes(fighter.begin(), fighter.end() - 100);
  store.add("assets/images/battle/pkNpc/8.z", flipped);
  store.add("assets/images/battle/pkNpc/9.z", cut);
  store.add("assets/images/battle/pkNpc/7.z", fighter);
  CAssetsFileBtye& assets = store.open();

  PictureCache::setPreparing(true);
  assets.preparePictures();
  PictureCache::finishWriting();
  PictureCache::setPreparing(false);

  const PictureCache cache(Folders::cache() + "/pictures");
  const PictureCache::Key key = PictureCache::keyOf('b', large);
  std::vector<std::string> entries;
  for (const auto& item : std::filesystem::directory_iterator(cache.folder())) {
    entries.push_back(item.path().filename().string());
  }
  EXPECT_EQ(entries, std::vector{key.fileName()});
  EXPECT_EQ(cache.read(key), page(1));

  // The showing takes the entry, whatever it holds, over decoding the page again.
  const QImage marked = page(3);
  ASSERT_TRUE(cache.write(key, marked));
  const Ref<BitmapData> shown = shownPage("assets/images/battle/pkNpc/7.z", "1");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->image(), marked);
}

}  // namespace
