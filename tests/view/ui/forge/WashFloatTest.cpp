#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace {

// "Washed." floats up clear of the stars of the pieces on the list, which tell each piece's wash as a figure would:
// on the smallest screen it stood on the last row's stars once the question it answers had gone.
TEST(WashFloat, KeepsOffThePiecesStars) {
  drive::Journey journey;
  journey.run(
      "state {\"user_info\": {\"silver\": 900000}}\nstart screen=960x640\nopen forge {\"forgeUIType\": \"rl\"}\n"
      "wait 2s\ntap image:xilian/btn_xl\nwait 1s\nsee text:43005\ntap image:btn_ok_up\nwait 300ms\nsee text:43002");
  const TextField* message = nullptr;
  for (const auto& child : GameManager::notMouseBox->children()) {
    if (const auto* field = dynamic_cast<const TextField*>(child.get()); field && field->text() == "Washed.")
      message = field;
  }
  ASSERT_NE(message, nullptr);
  const Rect letters = message->inkBounds().translated(message->position());
  const std::vector<drive::Sight> stars = drive::find("image:youhua/little_star");
  ASSERT_GT(stars.size(), 16u);
  for (const drive::Sight& star : stars) {
    EXPECT_FALSE(letters.intersects(star.bounds))
        << "the message from " << letters.x << "," << letters.y << " to " << letters.right() << "," << letters.bottom()
        << " covers a star at " << star.bounds.x << "," << star.bounds.y;
  }
}

}  // namespace
