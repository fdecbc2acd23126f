/*
 * Checks that an open call reaches just the scene whose route lists its id, using recording scenes
 * in place of real ones; the routes are static, so the fixture clears them around each test.
 */
#include "core/scene/TequanOpenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/scene/ITequanOpen.h"

namespace {

struct Told : ITequanOpen {
  // The sign keeps the flag: opening 3005 records 3005, closing it -3005.
  void openTequan(bool open, int id) override { calls.push_back(open ? id : -id); }
  std::vector<int> calls;
};

struct Routes : ::testing::Test {
  void SetUp() override { TequanOpenManager::clearRoutes(); }
  // The routes capture a test's locals by reference, so none may outlive it.
  void TearDown() override { TequanOpenManager::clearRoutes(); }
};

TEST_F(Routes, TellsTheSceneOfTheIdAndNobodyForAnUnknownOne) {
  Told inn, valley;
  TequanOpenManager::route({1000, 3005}, [&]() -> ITequanOpen* { return &inn; });
  TequanOpenManager::route({3004}, [&]() -> ITequanOpen* { return &valley; });
  TequanOpenManager::openTequan(true, 3005);
  TequanOpenManager::openTequan(true, 3004);
  TequanOpenManager::openTequan(true, 3006);
  EXPECT_EQ(inn.calls, std::vector<int>{3005});
  EXPECT_EQ(valley.calls, std::vector<int>{3004});
}

TEST_F(Routes, ASceneThatIsNotShownIsNotTold) {
  Told house;
  bool shown = false;
  // `shown` changes after routing, so the scene must be looked up at each call; 1009, sent while
  // it is null, is dropped, not delivered later.
  TequanOpenManager::route({1009, 1010}, [&]() -> ITequanOpen* { return shown ? &house : nullptr; });
  TequanOpenManager::openTequan(true, 1009);
  shown = true;
  TequanOpenManager::openTequan(true, 1010);
  EXPECT_EQ(house.calls, std::vector<int>{1010});
}

TEST_F(Routes, AnIdEnteredTwiceIsRefused) {
  TequanOpenManager::route({1007}, [] { return static_cast<ITequanOpen*>(nullptr); });
  // The id alone clashes here, as neither lookup is run.
  EXPECT_THROW(TequanOpenManager::route({1007}, [] { return static_cast<ITequanOpen*>(nullptr); }), std::logic_error);
}

}  // namespace
