#include <gtest/gtest.h>

#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"
#include "support/ToolkitTest.h"
#include "view/scene/allianceBattle/ABWidgets.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/InfoABManager.h"
#include "view/scene/allianceBattle/bottom/ABBottom.h"

namespace {

// What the bottom bar leaves the strip on the smallest screen: the width, and the height below the strip's top.
constexpr double kStripTop = 30;
constexpr double kRoom = 347, kBarBelow = ABBottom::kHeight - kStripTop;
constexpr double kReadable = 14;

// The strip on the smallest screen, showing two fights, the newer first, with the lines that the bar writes for them.
class MyBattles : public ToolkitTest {
 protected:
  std::vector<const TextField*> show(const Value& newer, bool newerAgainstMe, const Value& older, bool olderAgainstMe);

  InfoABManager manager;
  Ref<AllianceBattleControl> control = make<AllianceBattleControl>(manager);
  Ref<ABMyBattle> strip;
};

// A fight of another player's against the player (1), who was driven out; or one of the player's own, won.
Value fight(int uid, const char* name, int rid) {
  return Value::object({{"win", 0}, {"uid", uid}, {"to_uid", uid == 1 ? 30021 : 1}, {"name", name}, {"rid", rid}});
}

std::vector<const TextField*> MyBattles::show(const Value& newer, bool newerAgainstMe, const Value& older,
                                              bool olderAgainstMe) {
  control->battleMsgList =
      Value::list({ABMyBattle::lineOf(newer, newerAgainstMe, 1), ABMyBattle::lineOf(older, olderAgainstMe, 1)});
  control->battleInfoList = Value::list({newer, older});
  strip = screen().addAt<ABMyBattle>({525, kStripTop}, manager, *control);
  strip->setRoom({kRoom, kBarBelow});
  return legibility::labels(*strip);
}

// A line too long for one readable line of the room takes two, its link after the end of the second; the line below
// stands clear of both, the two fit the bar, and a short line keeps its full size.
TEST_F(MyBattles, ALongLineTakesTwoReadableLinesWithItsLinkAfterTheSecond) {
  const auto fields = show(fight(30022, "Jade Gate's Old Sly Fox", 502), true, fight(1, "Iron Crow", 501), false);
  ASSERT_EQ(fields.size(), 4u);
  const TextField &longLine = *fields[0], &longLink = *fields[1], &shortLine = *fields[2], &shortLink = *fields[3];
  EXPECT_TRUE(contains(longLine.text(), "Jade Gate's Old Sly Fox"));
  EXPECT_TRUE(contains(shortLine.text(), "Iron Crow"));
  EXPECT_EQ(longLine.numLines(), 2);
  EXPECT_GE(legibility::shownSize(longLine), kReadable);
  EXPECT_EQ(shortLine.numLines(), 1);
  EXPECT_DOUBLE_EQ(legibility::shownSize(shortLine), 20);

  const Rect last = longLine.charBounds(utf16Length(longLine.text()) - 1);
  EXPECT_GT(longLink.x(), longLine.x() + last.right());
  const double linkMiddle = longLink.y() + longLink.height() / 2;
  EXPECT_GT(linkMiddle, longLine.y() + last.y);
  EXPECT_LT(linkMiddle, longLine.y() + last.bottom());
  for (const TextField* field : fields) {
    SCOPED_TRACE(field->text());
    EXPECT_GE(field->x(), 0);
    EXPECT_LE(field->x() + field->textWidth(), kRoom);
    EXPECT_LE(field->y() + field->height(), kBarBelow);
  }
  EXPECT_GE(shortLine.y(), std::max(longLine.y() + longLine.textHeight(), longLink.y() + longLink.textHeight()));
  EXPECT_GE(shortLink.y(), shortLine.y());
}

// Two long lines take two lines each, the older below the newer, and all four stay within the bar.
TEST_F(MyBattles, TwoLongLinesStandOneBelowTheOtherWithinTheBar) {
  const auto fields =
      show(fight(30022, "Jade Gate's Old Sly Fox", 502), true, fight(30023, "South Wind's Pale Heron", 503), true);
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[0]->numLines(), 2);
  EXPECT_EQ(fields[2]->numLines(), 2);
  EXPECT_GE(fields[2]->y(), fields[0]->y() + fields[0]->textHeight());
  for (const TextField* field : fields) {
    SCOPED_TRACE(field->text());
    EXPECT_GE(strip->y() + field->y(), 0);
    EXPECT_LE(field->y() + field->height(), kBarBelow);
  }
}

}  // namespace
