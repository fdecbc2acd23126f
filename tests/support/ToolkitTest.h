// A fixture for widgets: the real client on an empty screen, with the assets open, driven by real input.
#pragma once

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "drive/Journey.h"
#include "platform/base/Loop.h"
#include "platform/display/Sprite.h"

class ToolkitTest : public testing::Test {
 protected:
  ToolkitTest();

  // Points the server channel at the stand-in and fills the player model.
  void logIn();
  void run(const std::string& steps) { journey.run(steps); }
  static Sprite& screen() { return *GameManager::gameBox; }
  // A handler that adds a word to the log, which `took` reads and empties.
  Action note(const std::string& word) {
    return [this, word] { log += (log.empty() ? "" : " ") + word; };
  }
  std::string took() { return std::exchange(log, {}); }

  drive::Journey journey;
  std::string log;
};
