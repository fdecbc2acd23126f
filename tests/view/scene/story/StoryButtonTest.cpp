// The story button's task line, which says where the story goes next, keeps its words on its band.
#include "view/scene/story/StoryButton.h"

#include "platform/text/TextField.h"
#include "support/ToolkitTest.h"

namespace {

const TextField* firstText(const DisplayObject& object) {
  if (const auto* field = dynamic_cast<const TextField*>(&object)) return field;
  if (const Sprite* sprite = object.asSprite()) {
    for (const Ref<DisplayObject>& child : sprite->children()) {
      if (const TextField* found = firstText(*child)) return found;
    }
  }
  return nullptr;
}

using StoryButtonTest = ToolkitTest;

// A task longer than a line of the band, as the story's end in a longer language, is set smaller to keep to the band's
// one line of room rather than wrapping onto a second below it.
TEST_F(StoryButtonTest, KeepsALongTaskOnItsBand) {
  constexpr double kBandRoom = 40;  // Below the words' top, to the foot of the band, 48 pixels tall.
  const auto button = screen().add<StoryButton>([] {});
  for (const char* task : {"Pass the toll gate", "[Thé tálé réštš fór ñów, fár ácróšš thé wéštérñ hílls. ōnē twō ]"}) {
    SCOPED_TRACE(task);
    button->setTask(task, false);
    run("wait 100ms");
    const TextField* words = firstText(*button);
    ASSERT_TRUE(words);
    EXPECT_EQ(words->text(), task);
    EXPECT_LE(words->textHeight(), kBandRoom) << words->numLines() << " lines";
  }
}

}  // namespace
