/*
 * Builds the game's layers on the stage for each test and turns logged problems into failures. The
 * log is observed before the layers are made, so trouble in making them counts too. Missing assets
 * are only collected, and the destructor fails the test over those still listed.
 */
#include "support/DisplayTest.h"

#include "core/GameManager.h"
#include "core/assets/CAssetsFileBtye.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/display/Stage.h"

DisplayTest::DisplayTest() {
  Log::observeProblems([this](Problem kind, std::string_view what) {
    if (kind == Problem::MissingAsset) {
      missingAssets.emplace_back(what);
    } else {
      ADD_FAILURE() << what;
    }
  });
  GameManager::assetsFile = make<CAssetsFileBtye>();
  GameManager::stage = &Stage::get();
  GameManager::stageWidth = GameManager::windowsWidth;
  GameManager::stageHeight = GameManager::windowsHeight;
  GameManager::gameBox = Stage::get().add<Sprite>();
  GameManager::lodingBox = Stage::get().add<Sprite>();
  GameManager::notMouseBox = Stage::get().add<RSprite>();
  screen = GameManager::gameBox->add<RSprite>(true);
}

DisplayTest::~DisplayTest() {
  EXPECT_EQ(missingAssets, std::vector<std::string>());
  // The children go while problems are still observed; the observer holds `this`, so it must go
  // before the fixture does.
  Stage::get().discardChildren();
  Log::observeProblems({});
}

void DisplayTest::finishLoads() {
  Loop::settle();
  while (GameManager::assetsFile->hasQueuedReads()) Loop::advance(10ms);
}

// At 60 frames a second, 120 frames run the clock on by two seconds.
void DisplayTest::frames(int count) { Loop::advance(Seconds(count / Loop::frameRate())); }

void DisplayTest::tap(Point at) {
  Stage::get().pointerPressed(at);
  Stage::get().pointerReleased(at);
  Loop::settle();
}
