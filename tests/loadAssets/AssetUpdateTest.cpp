/*
 * Plays whole starts of the asset update and of the package copy, and checks the events, requests
 * and files they leave. The fixture points ConfigManager at scratch folders, and a scripted server
 * answers with the texts queued for it. Within a test, stored files last from one update() to the
 * next, which is how resuming is shown. The other tests check the list parsing, sizes and pacing.
 */
#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "core/Settings.h"
#include "loadAssets/AssetsCheck.h"
#include "loadAssets/AssetsCopy.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/data/Xml.h"
#include "support/ScratchFolders.h"
#include "support/StandinTest.h"

namespace {

class AssetUpdate : public StandinTest {
 protected:
  // The members are built before this body runs, so the paths are read with the scratch folders
  // already in place.
  AssetUpdate() {
    ConfigManager::version = "1.0.0";
    ConfigManager::assetsFile = Folders::package() + "/assets";
    ConfigManager::assetsFileCopy = Folders::storage() + "/assets";
  }

  // Runs one start's update to its end, and tells how that was.
  std::string update(const FileList& list) {
    const auto check = make<AssetsCheck>(list, ConfigManager::settings().contentUrl);
    if (!check->checkXml()) return "current";
    // Events add to the text and do not replace it, so one that came twice would show as
    // "donedone".
    std::string outcome;
    check->on(AssetsCheck::EVENT_LOAD_BIG_ALL, [&] { outcome += "done"; });
    check->on(AssetsCheck::kFailed,
              [&](UpdateFailure failure) { outcome += failure == UpdateFailure::Network ? "network" : "damaged"; });
    check->start();
    Loop::settle();
    Loop::advance(15s);
    check->dispose();
    return outcome;
  }

  static std::string stored(const std::string& path) {
    return Files::readText(Folders::storage() + "/" + path).value_or("none");
  }

  ScratchFolders folders;
  // The size of 6 is that of both blocks joined, "abc" and "def".
  const ListedFile file{.url = "packs/a.pack", .md = "m1", .size = 6, .blocks = {"b/one", "b/two?x=1"}};
};

TEST_F(AssetUpdate, ResumesFromTheStoredBlocksAndRecordsTheFile) {
  server.answerNext("/b/one", "abc");
  EXPECT_EQ(update({file}), "network");  // The second block is not there.
  EXPECT_EQ(sent("/b/two").size(), 11u);
  EXPECT_EQ(stored("assets/packs/a.pack"), "none");

  server.answerNext("/b/two", "def");
  EXPECT_EQ(update({file}), "done");
  EXPECT_EQ(sent("/b/one").size(), 1u);
  EXPECT_EQ(server.traffic().back().text, "x=1&m1");
  EXPECT_EQ(stored("assets/packs/a.pack"), "abcdef");
  EXPECT_FALSE(Files::exists(Folders::storage() + "/assets_temp/m1"));
  EXPECT_EQ(update({file}), "current");

  // Three bytes now stand where the list says 6, so the recorded md no longer makes the file
  // current.
  Files::writeText(AssetsConfiger::pathOf(file), "cut");
  EXPECT_EQ(update({file}), "network");
  EXPECT_EQ(stored("assets/packs/a.pack"), "none");
}

TEST_F(AssetUpdate, RecordsNothingOfADamagedFile) {
  server.answerNext("/b/one", "abc");
  server.answerNext("/b/two", "too long");
  EXPECT_EQ(update({file}), "damaged");

  ListedFile compressed = file;
  // With a compressed size the blocks must inflate. This one cannot, and it is not kept, so no
  // later start resumes from it.
  compressed.compressSize = 20;
  server.answerNext("/b/one", "no zlib stream");
  EXPECT_EQ(update({compressed}), "damaged");
  EXPECT_EQ(stored("assets_temp/m1/one"), "none");
  EXPECT_EQ(AssetsConfiger().getMd5(file.url), "");
}

TEST_F(AssetUpdate, CutsTheRemainingMegabytes) {
  for (const auto& [bytes, shown] : {std::pair{1572864, 1.5}, {1049600, 1.0}}) {
    // 1049600 / 1048576 is 1.00098 and is cut to 1.0. The bytes come from compressSize; the size
    // of 9999999 would give 9.5.
    const auto check = make<AssetsCheck>(FileList{{.url = "a", .md = "m", .size = 9999999, .compressSize = bytes}}, "");
    check->checkXml();
    EXPECT_EQ(check->lastSize(), shown);
  }
}

TEST_F(AssetUpdate, RefusesNamesThatLeaveTheirFolder) {
  const auto accepts = [](const char* url, const char* md, const char* block) {
    return readFileList(
               *Xml::parse(concat("<L><File url='", url, "' md='", md, "'><Block url='", block, "'/></File></L>")))
        .has_value();
  };
  EXPECT_TRUE(accepts("packs/a", "m", "blocks/b?v=/2"));
  for (const char* name : {"", "..", "../a", "/etc/a", "."}) {
    EXPECT_FALSE(accepts(name, "m", "b")) << name;
    EXPECT_FALSE(accepts("a", name, "b")) << name;
  }
  // md names a folder under assets_temp, so it must be a single name, while the url may hold
  // folders.
  EXPECT_FALSE(accepts("a", "m/n", "b"));
  EXPECT_FALSE(accepts("a", "m", "blocks/.."));
  EXPECT_FALSE(accepts("a", "m", "blocks/"));
}

TEST_F(AssetUpdate, CopiesThePackageOnceAndPassesOverAMissingFile) {
  folders.pack("assets/big", std::string(50000, 'x'));
  folders.pack("assets/empty", "");
  folders.pack("assets/1.0.0_0_files.xml",
               "<L><File url='empty' md='e' size='0'/><File url='gone' md='g' size='1'/>"
               "<File url='big' md='b' size='50000'/></L>");
  const auto copy = [] {
    std::string log;
    const auto run = make<AssetsCopy>();
    run->on(AssetsCopy::kStart, [&](int files) { log += concat("start", files, " "); });
    run->on(AssetsCopy::kMoveFile, [&](int waiting) { log += concat("file", waiting, " "); });
    run->on(AssetsCopy::kProgress, [&](double share) { log += concat(toInt(share * 50000 + 0.5), " "); });
    run->on(Events::kComplete, [&] { log += "complete"; });
    run->start();
    Loop::advance(4s);
    return log;
  };
  // The empty file leaves 2 waiting, the missing one passes without an event, and the big one
  // comes in steps of 20480, 25600 and 3920 bytes.
  EXPECT_EQ(copy(), "start3 file2 20480 46080 50000 file0 complete");
  EXPECT_EQ(stored("assets/big"), std::string(50000, 'x'));
  EXPECT_EQ(AssetsConfiger().getMd5("empty"), "e");
  EXPECT_EQ(AssetsConfiger().getMd5("gone"), "");
  EXPECT_EQ(copy(), "complete");
}

TEST_F(AssetUpdate, ChunksFollowTheTimeOfAStep) {
  ChunkSize chunk;
  // Here quick steps add 5120 bytes and slow ones take 5120 away. The last 5ms adds nothing at
  // 20480, where the first one did, so earlier times count too.
  for (const auto& [time, bytes] : {std::pair{40ms, 20480},
                                    {5ms, 25600},
                                    {5ms, 30720},
                                    {18ms, 30720},
                                    {25ms, 25600},
                                    {36ms, 20480},
                                    {5ms, 20480}}) {
    chunk.adapt(time);
    EXPECT_EQ(chunk.bytes(), bytes) << time.count();
  }
}

}  // namespace
