// The message of a card drawn from a roaming boss's award keeps clear of the cards that turn over after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "drive/Journey.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "ui/icon/ItemIconBox.h"
#include "ui/message/STextField.h"
#include "view/ui/chuangdang/WulinRTAwardPanel.h"

namespace {

// Searches depth first and returns the first panel met, or null when the tree holds none. The
// pointer is borrowed from the display tree.
const WulinRTAwardPanel* findPanel(const DisplayObject& object) {
  if (const auto* panel = dynamic_cast<const WulinRTAwardPanel*>(&object)) return panel;
  const auto* sprite = dynamic_cast<const Sprite*>(&object);
  if (!sprite) return nullptr;
  for (const auto& child : sprite->children()) {
    if (const auto* panel = findPanel(*child)) return panel;
  }
  return nullptr;
}

// The names and the goods' icons that the cards show.
void collectFaces(const DisplayObject& object, std::vector<std::pair<std::string, Rect>>& faces) {
  // A hidden object ends the walk for its whole subtree, so a face that is still turned down adds
  // nothing.
  if (!object.isShown()) return;
  if (const auto* text = dynamic_cast<const TextField*>(&object); text && !text->text().empty()) {
    // Boxes are measured in the space of notMouseBox, the message's parent, so that both can be
    // compared directly.
    faces.emplace_back(text->text(), object.boundsIn(GameManager::notMouseBox));
    return;
  }
  // No return here: the children of an icon box are walked too, and a text inside it is recorded
  // as well.
  if (dynamic_cast<const ItemIconBox*>(&object)) faces.emplace_back("icon", object.boundsIn(GameManager::notMouseBox));
  const auto* sprite = dynamic_cast<const Sprite*>(&object);
  if (!sprite) return;
  for (const auto& child : sprite->children()) collectFaces(*child, faces);
}

void checkDrawnCardMessage(const std::string& screen) {
  drive::Journey journey;
  // The message is looked for 200 ms after the card is tapped and the boxes are measured 1900 ms
  // later. A shorter wait would miss cards still turning; a longer one could outlast the message.
  journey.run("start screen=" + screen +
              "\nstate {\"chapters\": {\"bosses\": {\"103\": {\"pk_rest_times\": 1}}}}\nopen changdang\nwait 3s\n"
              "tap image:check_box1\nwait 1s\ntap class:NpcRedBox[0]\nwait 1s\ntap image:btn_capture\nwait 4s\n"
              "tap image:btn_award_\nwait 1s\ntap 100,700\nwait 4s\ntap image:bg_lock[3]\nwait 200ms\n"
              "see \"You drew\"\nwait 1900ms");  // All four faces are up, the message still stands.
  const auto* panel = findPanel(Stage::get());
  ASSERT_NE(panel, nullptr);
  std::vector<std::pair<std::string, Rect>> faces;
  collectFaces(*panel, faces);
  EXPECT_GE(faces.size(), 8u) << screen;  // A name and an icon on each card.
  // The newest message is the last child; its text is checked next, so that another message on top
  // fails the test instead of being measured.
  const auto& message = *GameManager::notMouseBox->children().back().as<STextField>();
  ASSERT_NE(message.text().find("You drew"), std::string::npos);
  // The ink bounds are relative to the field, so its position is added to bring them into the
  // space of the faces.
  const Rect letters = message.inkBounds().translated(message.position());
  for (const auto& [name, box] : faces) {
    EXPECT_FALSE(letters.intersects(box)) << screen << ": the message at " << letters.y << " " << letters.height
                                          << " lies on " << name << " at " << box.y << " " << box.height;
  }
}

TEST(DrawnCardMessage, StandsClearOfTheCardsTurnedOverAfterItAt1024x768) { checkDrawnCardMessage("1024x768"); }

TEST(DrawnCardMessage, StandsClearOfTheCardsTurnedOverAfterItAt1280x720) { checkDrawnCardMessage("1280x720"); }

}  // namespace
