/*
 * Builds small packed stores on disk and checks what a lookup by path gives back: which entry
 * answers, which index entries are refused, when a patched copy wins, how queued reads are spread
 * over time and when an idle pack is closed. Entries go into the fixture's store first, then
 * open() returns the store to query. The last test switches the store off and reads single files
 * through AssetReader and RTools instead.
 */
#include <gtest/gtest.h>

#include "core/assets/AssetReader.h"
#include "core/rtools/AssetFiles.h"
#include "core/storage/UserFile.h"
#include "platform/base/Loop.h"
#include "support/TestStore.h"

namespace {

class AssetStoreTest : public testing::Test {
 protected:
  TestStore files;
  Ref<Object> owner = make<Object>();
};

TEST_F(AssetStoreTest, ServesTheLaterEntryUnderAnyImageEnding) {
  files.add("assets/a.swf", toBytes("old"));
  files.add("assets/a.png", toBytes("new"));
  files.add("assets/b.z", toBytes("archive"));
  CAssetsFileBtye& store = files.open();

  // The image ending, whatever its case, plays no part in the key, so a.swf and a.png share one
  // and the entry added last answers.
  EXPECT_EQ(store.getTxt("assets/a.JPG"), "new");
  EXPECT_EQ(store.getTxt("assets/b.z"), "archive");
  // Other endings stay part of the key: b.z is found only by its full name.
  EXPECT_FALSE(store.isFileExist("assets/b"));
  // getFileByte() returns the whole pack that holds the entry, here all three entries in the order
  // they were added.
  EXPECT_EQ(store.getFileByte("assets/a"), toBytes("oldnewarchive"));
}

TEST_F(AssetStoreTest, AnIndexCannotReachOutsideItsPacks) {
  files.add("good", toBytes("12345"));
  Files::writeText(files.root() + "/secret", "secret");
  files.addEntry("climbs", "../secret", 0, 6);
  files.addEntry("absolute", files.root() + "/secret", 0, 6);
  // The pack holds the 5 bytes of "12345", so 3 bytes from offset 3 would end at 6, one past its
  // end.
  files.addEntry("long", "a.pack", 3, 3);
  files.addEntry("huge", "a.pack", 1, 9e15);
  files.addEntry("negative", "a.pack", -1, 2);
  CAssetsFileBtye& store = files.open();

  for (const char* key : {"climbs", "absolute", "long", "huge", "negative"}) EXPECT_FALSE(store.getByte(key)) << key;
  EXPECT_FALSE(store.getFileByte("climbs"));
  EXPECT_EQ(store.getTxt("good"), "12345");
}

TEST_F(AssetStoreTest, PatchedPacksComeFromTheCopyFolderUnlessAllCameFromTheServer) {
  files.add("a", toBytes("plain"));
  Files::writeText(files.root() + "/copy/a.pack", "patch");
  // The saved list names the packs to take from the copy folder. "patch" and "plain" are both 5
  // bytes long, so the same index entry fits either pack.
  UserFile::saveFile(Value::list({"a.pack"}), "patchData.data");
  EXPECT_EQ(files.open().getTxt("a"), "patch");
  ConfigManager::isLoadServerFile = true;
  EXPECT_EQ(files.open().getTxt("a"), "plain");
}

TEST_F(AssetStoreTest, ServesQueuedReadsInSlices) {
  files.add("big", Bytes(40'000));
  CAssetsFileBtye& store = files.open();
  int served = 0;
  const auto ask = [&] { return store.getByteAsync(*owner, "big", [&](auto) { ++served; }); };

  ask();
  EXPECT_EQ(served, 1);
  // A cancelled read never calls back, so the counts below cover only the three that follow.
  ask().cancel();
  for (int i = 0; i < 3; ++i) ask();
  EXPECT_EQ(served, 1);
  // One 10 ms step serves two of the three waiting reads and the next step serves the third.
  Loop::advance(10ms);
  EXPECT_EQ(served, 3);
  Loop::advance(10ms);
  EXPECT_EQ(served, 4);
  Loop::advance(10ms);
  // With the queue empty and another step gone by, a read is served at once again, like the first
  // one.
  ask();
  EXPECT_EQ(served, 5);
}

TEST_F(AssetStoreTest, ClosesOnlyIdlePacks) {
  files.add("a", toBytes("a"));
  CAssetsFileBtye& store = files.open();
  Loop::advance(80s);
  store.getByte("a");
  Loop::advance(100s);  // The first sweep came 20 s after the read.
  EXPECT_EQ(store.openPackCount(), 1);
  // The clock goes from 180 s to 201 s. A sweep in between finds the pack unread for at least 100
  // s and closes it; the next read opens it again.
  Loop::advance(21s);
  EXPECT_EQ(store.openPackCount(), 0);
  EXPECT_EQ(store.getTxt("a"), "a");
}

TEST_F(AssetStoreTest, WithTheStoreOffEachRouteFindsItsOwnFile) {
  TestStore::switchOff(kAreaVietnam);
  files.pack("assets/x.swf", "unchanged");
  files.pack("assets_yuenan/x.jpg", "jpg");
  files.pack("assets_yuenan/x.png", "png");
  Files::writeText(files.root() + "/outside.png", "secret");

  // The image route changes both folder and ending: it takes the png from assets_yuenan, although
  // a jpg lies beside it and assets/x.swf exists.
  EXPECT_EQ(AssetReader::readNow("assets/x.swf", AssetReader::kImage), toBytes("png"));
  EXPECT_EQ(AssetReader::readNow("assets/x.swf", AssetReader::kUnchanged), toBytes("unchanged"));
  // The localized route does not fall back to assets/x.swf when the localized folder has no file
  // of that name.
  EXPECT_FALSE(AssetReader::readNow("assets/x.swf", AssetReader::kLocalized));
  EXPECT_FALSE(AssetReader::readNow("assets/x.gif", AssetReader::kImage));
  EXPECT_FALSE(AssetReader::readNow("assets/../../outside.png", AssetReader::kImage));
  EXPECT_EQ(RTools::getTxt("assets/x.jpg"), "jpg");
  // Only a leading "assets/" folder is replaced, not one further down the path or a name that
  // merely starts alike.
  for (const char* path : {"x/assets/a.png", "assets_tw/a.png"}) EXPECT_EQ(RTools::replaceURL(path, 3), path);
}

}  // namespace
