#include <gtest/gtest.h>

#include <vector>

#include "core/GameManager.h"
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "platform/data/Strings.h"
#include "platform/display/DisplayObject.h"
#include "platform/text/TextField.h"
#include "platform/texture/DrawnWords.h"
#include "ui/message/STextField.h"

namespace {

struct Words {
  std::string what;
  Rect box;  // In device pixels.
};

// The letters of every text and every word drawn into a picture that shows, either layer, but the floating messages.
std::vector<Words> wordsOnTheScreen() {
  std::vector<Words> words;
  for (const drive::Sight& sight : drive::visibleObjects()) {
    const DisplayObject& object = *sight.object;
    if (dynamic_cast<const STextField*>(&object)) continue;
    if (const auto* text = dynamic_cast<const TextField*>(&object); text && !text->text().empty()) {
      words.push_back({text->text(), object.globalMatrix().map(text->inkBounds().intersected(text->contentBounds()))});
    }
    for (const DrawnWord& word : drawnWordsOf(object)) {
      words.push_back({sight.told(), object.globalMatrix().map(word.box)});
    }
  }
  return words;
}

// The library's level-up messages, the break-through's and the new level's, read clear at every size of screen: at
// 1024x768 and 960x640 no band across the middle was clear of the effects panel's words, so they stood in the middle,
// over its "foe." and "Marks" and over the ring's "Lv 6". Each size in a process of its own, as the GPU layer's tests.
class LibraryLevelUpMessage : public testing::TestWithParam<const char*> {};

TEST_P(LibraryLevelUpMessage, ReadsClearOfTheWordsOfTheScreen) {
  drive::Journey journey;
  journey.run(concat("start screen=", GetParam(), R"(
open library 100305
wait 3s
tap image:cangJingge/btn_start_
wait 1s
tap image:cangJingge/btn_start_
wait 1s
tap image:cangJingge/btn_break
wait 3s
tap image:cangJingge/btn_break
wait 400ms
see "The break-through succeeded!")"));
  // Both as they stand: the first alone, then the level's under it.
  for (const char* moment : {"wait 100ms", "wait 1200ms"}) {
    journey.run(moment);
    const std::vector<Words> words = wordsOnTheScreen();
    int messages = 0;
    for (const drive::Sight& sight : drive::find("class:STextField")) {
      const auto& message = static_cast<const STextField&>(*sight.object);
      ++messages;
      const Rect letters = message.globalMatrix().map(message.inkBounds());
      for (const Words& word : words) {
        EXPECT_FALSE(letters.intersects(word.box))
            << moment << ": \"" << message.text() << "\" at " << letters.x << "," << letters.y << " to "
            << letters.right() << "," << letters.bottom() << " meets \"" << word.what << "\" at " << word.box.x << ","
            << word.box.y << " to " << word.box.right() << "," << word.box.bottom();
      }
    }
    EXPECT_EQ(messages, moment == std::string("wait 100ms") ? 1 : 2) << moment;
  }
}

INSTANTIATE_TEST_SUITE_P(EverySize, LibraryLevelUpMessage,
                         testing::Values("960x640", "1024x768", "1280x720", "2048x1536"));

}  // namespace
