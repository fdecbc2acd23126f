/*
 * Runs the picture loaders, caches and queues against a small store of test files, with loads that
 * finish when the test lets them. A test asks for paths, drops some of the users on the way, lets
 * the loads end and checks who was told and which pixels they hold. Two records are shared:
 * completions, raised by callbacks and complete events, and missingAssets, which expectMissing
 * reads and empties. CCache outlives a single loader, so several tests ask it directly what is
 * still held or in flight.
 */
#include <QImage>

#include "platform/base/Loop.h"
#include "support/DisplayTest.h"
#include "support/TestStore.h"
#include "ui/loaders/CImageCache.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/loaders/PBitmapLoader.h"
#include "ui/loaders/PBmpdManager.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/loaders/cache/CCache.h"
#include "ui/loaders/queue/CFileLoadByteQueue.h"
#include "ui/loaders/queue/CLoadPNGAndXML.h"
#include "ui/loaders/queue/PSWFQueueListLoader.h"
#include "ui/loaders/queue/RImgQueueListLoader.h"

namespace {

// The pictures differ in size, 10, 20 and 30 pixels square, so a width is enough to tell which of
// them arrived.
class LoadersTest : public DisplayTest {
 protected:
  LoadersTest() {
    files.add("assets/a.png", TestStore::png(10, 10));
    files.add("assets/b.png", TestStore::png(20, 20));
    files.add("assets/doc.xml", toBytes("<doc/>"));
    files.open();
    files.pack("loose.png", asText(TestStore::png(30, 30)));
  }

  void countCompletions(Arg<Object> loader) {
    // Has to be called before the loader is started, because a list whose pictures are all at hand
    // can complete inside load().
    screen->listen(loader, Events::kComplete, [this] { ++completions; });
  }
  // Emptying the record while reading it makes each call count only the failures since the one
  // before.
  void expectMissing(size_t count) { EXPECT_EQ(std::exchange(missingAssets, {}).size(), count); }

  TestStore files;
  int completions = 0;
};

TEST_F(LoadersTest, OnlyThePictureOfTheLastPathArrivesAndNoneAfterDispose) {
  const auto picture = screen->add<PSwfBitmap>("assets/a.png", 0, 0, [this] { ++completions; });
  picture->update("assets/a.png");
  // The path ends in .swf, but the picture that arrives is the 20 pixel b.png, while imageName
  // keeps the path as it was asked for.
  picture->update("assets/b.swf");
  finishLoads();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(picture->width(), 20);
  EXPECT_EQ(picture->imageName(), "assets/b.swf");

  picture->update("assets/a.png");
  screen->dispose();
  finishLoads();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(picture->bitmapData());
}

TEST_F(LoadersTest, OverlappingLoadsOfAPathDecodeOnceAndEachGetsABufferOfItsOwn) {
  const auto show = [this](const std::string& path) { return screen->add<PSwfBitmap>(path); };
  const auto first = show("assets/a.png"), second = show("assets/a.png"), third = show("assets/a.png");
  // The first of the three gives up before the load ends, and the other two still have to get
  // their picture.
  first->discard();
  finishLoads();
  ASSERT_TRUE(second->bitmapData() && third->bitmapData());
  EXPECT_NE(second->bitmapData(), third->bitmapData());
  // The two buffers are separate objects over the same pixel memory, as QImage shares it until one
  // is written to. The setPixel below detaches the third, so the second keeps its grey.
  EXPECT_EQ(second->bitmapData()->image().constBits(), third->bitmapData()->image().constBits());
  EXPECT_EQ(third->imageName(), "assets/a.png");
  third->bitmapData()->setPixel(0, 0, 0xFFFF0000);
  EXPECT_EQ(second->bitmapData()->pixel(0, 0), 0xFF808080u);

  // A path that is missing fails for each, is reported once, and is tried again by the next load.
  const auto missing = show("assets/none.png"), again = show("assets/none.png");
  finishLoads();
  EXPECT_FALSE(missing->bitmapData() || again->bitmapData());
  expectMissing(1);
  show("assets/none.png");
  finishLoads();
  expectMissing(1);
}

TEST_F(LoadersTest, CopiesShareOneLoadThatOutlivesItsFirstUser) {
  std::vector<bool> waits;
  const auto show = [&] {
    return screen->add<CImageCache>("assets/a.png", [&](bool waited) { waits.push_back(waited); });
  };
  const auto first = show(), second = show(), third = show();
  first->discard();
  finishLoads();
  ASSERT_TRUE(second->bitmapData());
  EXPECT_EQ(second->bitmapData(), third->bitmapData());

  // The picture is cached by now, so it is there at once, but the callback still comes later and
  // with false. The first copy was discarded and never reports, which leaves two waits of true and
  // one of false.
  EXPECT_EQ(show()->bitmapData(), second->bitmapData());
  EXPECT_EQ(waits.size(), 2u);  // Never inside the constructor.
  finishLoads();
  EXPECT_EQ(waits, (std::vector{true, true, false}));
}

TEST_F(LoadersTest, TheCacheFreesAPictureAfterItsLastUserAndItsDeadline) {
  const auto holder = screen->add<CSpriteImageCache>("assets/a.png");
  finishLoads();
  // Moving on to b leaves a without a user. It is still kept after 3.9 seconds and gone after 9.9,
  // while b stays as long as the holder shows it.
  holder->update("assets/b.png");
  Loop::advance(3900ms);
  EXPECT_TRUE(CCache::cache().isKey("assets/a.png"));
  Loop::advance(6s);
  EXPECT_FALSE(CCache::cache().isKey("assets/a.png"));
  EXPECT_TRUE(CCache::cache().isKey("assets/b.png"));
  screen->dispose();
  // By now b has been in the cache for nearly ten seconds, so losing its last user is enough and
  // it goes within 37 frames.
  frames(37);
  EXPECT_FALSE(CCache::cache().isKey("assets/b.png"));
}

TEST_F(LoadersTest, AFailedOrAbandonedSharedLoadIsNotLeftInFlight) {
  // Discarding the only user at once has to clear the mark too, or a later request would wait for
  // a load that nobody finishes.
  screen->add<CImageCache>("assets/a.png")->discard();
  EXPECT_FALSE(CCache::cache().isLoad("assets/a.png"));
  screen->add<CImageCache>("assets/none.png", [this] { ++completions; });
  finishLoads();
  EXPECT_FALSE(CCache::cache().isLoad("assets/none.png"));
  EXPECT_EQ(completions, 0);
  expectMissing(1);
}

TEST_F(LoadersTest, FiveDirectLoadsRunAndADisposedOnePassesItsPlaceOn) {
  std::vector<Ref<PBitmapLoader>> loaders;
  for (int i = 0; i < 8; ++i) {
    loaders.push_back(
        screen->add<PBitmapLoader>(i == 1 ? "none.png" : "loose.png", 0, 0, true, [this] { ++completions; }));
    // Loaders 0 to 4 start at once, and 5, 6 and 7 queue.
    EXPECT_EQ(loaders.back()->isWaiting(), i >= 5);
  }
  loaders[0]->dispose();
  EXPECT_FALSE(loaders[5]->isWaiting());
  EXPECT_TRUE(loaders[6]->isWaiting());
  loaders[6]->dispose();
  finishLoads();
  // Eight loaders less the two disposed and the one with the missing file leave five.
  EXPECT_EQ(completions, 5);
  EXPECT_EQ(loaders[7]->width(), 30);
  expectMissing(1);
}

TEST_F(LoadersTest, AnOwnersImageIsFilledInPlace) {
  // The bitmap of 40 by 8 exists before the file is read, so a caller can take it early. The
  // picture of 30 by 30 is then drawn into it and cut to 30 by 8.
  screen->getBmpManager().addURL("loose.png", "key", 40, 8);
  const auto pixels = screen->getBmpManager().getBitmapData("key");
  finishLoads();
  EXPECT_EQ(pixels->opaqueBounds(), Rect(0, 0, 30, 8));
  screen->disposeChildren();
  EXPECT_FALSE(screen->getBmpManager().getBitmapData("key"));
}

TEST_F(LoadersTest, EveryWaiterOnAFailedKeyCompletesAndTheKeyCanBeTriedAgain) {
  const auto run = [&] {
    const auto list = screen->keep(make<RImgQueueListLoader>());
    countCompletions(list);
    list->addURL("loose.png");
    list->addURL("late.png");
    list->load();
  };
  run();
  run();
  finishLoads();
  EXPECT_EQ(completions, 2);
  expectMissing(1);

  files.pack("late.png", asText(TestStore::png(1, 1)));
  run();
  finishLoads();
  // No load is finished between this run and the check, so the list has to complete within the
  // call itself.
  run();  // All is in the table now.
  EXPECT_EQ(completions, 4);
}

TEST_F(LoadersTest, QueuesSkipWhatIsMissingAndCompleteOnce) {
  const auto loose = make<RImgQueueListLoader>(false);
  for (const char* path : {"loose.png", "none.png", "loose.png"}) loose->addURL(path);
  const auto pictures = make<PSWFQueueListLoader>();
  pictures->addURL("assets/none.png");
  pictures->addURL("assets/b.png", "b");
  pictures->addByte(TestStore::png(5, 5), "bytes");
  const auto pairs = make<CLoadPNGAndXML>([this](CLoadPNGAndXML&) { ++completions; });
  pairs->addXML("a", "assets/doc.xml");
  pairs->addPNG("a", "assets/none.png");
  // The same key is used for the missing picture and then for a.png, and the one that loads is
  // found under it. The XML of that key is kept apart from the picture.
  pairs->addPNG("a", "assets/a.png");
  const auto archives = make<CFileLoadByteQueue>();
  archives->add("assets/none.z", "none");
  archives->add("assets/doc.xml", "doc");
  // The key is already taken by the XML file, whose bytes are the ones returned at the end.
  archives->add("assets/a.png", "doc");

  countCompletions(loose);
  countCompletions(pictures);
  countCompletions(archives);
  loose->load();
  pictures->load();
  pairs->load();
  archives->loadFile();
  Loop::advance(199ms);
  // Three of the four loaders are done by 199 ms, and the last one follows within the next second.
  EXPECT_EQ(completions, 3);
  Loop::advance(1s);
  EXPECT_EQ(completions, 4);

  ASSERT_EQ(loose->bmpDataList.size(), 3u);
  // A missing picture leaves an empty entry, so positions in the list still match the order of the
  // addURL calls.
  EXPECT_TRUE(!loose->bmpDataList[1] && loose->bmpDataList[2]);
  EXPECT_EQ(pictures->getBitmapData("b")->width() + pictures->getBitmapData("bytes")->width(), 25);
  EXPECT_EQ(pairs->getPNG("a")->width(), 10);
  EXPECT_EQ(pairs->getXML("a")->name, "doc");
  EXPECT_EQ(toText(*archives->getBytes("doc")), "<doc/>");
  EXPECT_FALSE(archives->getBytes("none"));
  // One failure for each of the four loaders.
  expectMissing(4);
}

}  // namespace
