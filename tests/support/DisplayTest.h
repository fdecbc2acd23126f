// Gives tests a stage with the game's layers, the sample world with its asset store, and a finger.
#pragma once

#include <gtest/gtest.h>

#include "support/SampleWorldTest.h"
#include "ui/base/RSprite.h"

class DisplayTest : public testing::Test {
 protected:
  DisplayTest();
  ~DisplayTest() override;

  // Runs until every asset that was asked for has arrived.
  static void finishLoads();
  static void frames(int count);
  static void tap(Point at);

  SampleWorld world;
  Ref<RSprite> screen;                     // In the game box; it takes input.
  std::vector<std::string> missingAssets;  // A test that expects some clears the list.
};
