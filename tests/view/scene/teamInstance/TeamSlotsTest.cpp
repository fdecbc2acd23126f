/*
 * Feeds lists and pushes, as JSON values, to a board of twenty team slots and checks which slot
 * each one changes. A team's number, counted from 1, picks the slot one below it, and apply
 * answers with the changed slot, or -1 when it changes none. Each test starts from a freshly
 * filled board, because apply alters the slots in place.
 */
#include <gtest/gtest.h>

#include "platform/data/Json.h"
#include "view/scene/teamInstance/TeamSlots.h"

namespace {

using teamInstance::TeamSlots;

Value json(std::string_view text) { return *Json::parse(text); }

// The info is a whole team row for an added team and a bare team id for the joined, left, gone and
// inspired pushes.
Value push(int type, const Value& info) { return Value::object({{"type", type}, {"info", info}}); }

TeamSlots slotsOfGroup1000() {
  TeamSlots slots;
  // Only ids 11 and 12 find a place, in slots 0 and 3. Id 15 repeats number 1 and comes too late,
  // and the numbers 21 and 0 lie outside 1 to 20. The text "4" counts as the number 4.
  slots.fill(json(R"([{"id": 11, "no": 1, "num": 3, "suppport": 0}, {"id": 12, "no": "4", "num": 1},
                      {"id": 13, "no": 21, "num": 2}, {"id": 14, "no": 0, "num": 2}, {"id": 15, "no": 1, "num": 4}])"));
  return slots;
}

TEST(TeamSlotsTest, EachSlotTakesTheFirstRowThatNamesItAndNumbersOutsideTheTwentyShowNowhere) {
  const TeamSlots slots = slotsOfGroup1000();
  EXPECT_EQ((*slots.at(0))["id"].toInt(), 11);
  EXPECT_EQ((*slots.at(3))["id"].toInt(), 12);
  int shown = 0;
  for (int slot = 0; slot < TeamSlots::kCount; ++slot) shown += slots.at(slot) ? 1 : 0;
  EXPECT_EQ(shown, 2);
}

TEST(TeamSlotsTest, AnAddedTeamOfTheGroupFillsItsSlotAndOthersAreIgnored) {
  struct Case {
    const char* row;
    int changed;
  };
  const Case cases[] = {
      {R"({"id": 20, "no": 2, "instance_id": 1001})", 1},  {R"({"id": 21, "no": 4, "instance_id": 1003})", 3},
      {R"({"id": 22, "no": 5, "instance_id": 1004})", -1}, {R"({"id": 23, "no": 5, "instance_id": 1000})", -1},
      {R"({"id": 24, "no": 5, "instance_id": 2001})", -1}, {R"({"id": 25, "no": 21, "instance_id": 1002})", -1},
      {R"({"id": 26, "no": 0, "instance_id": 1002})", -1},
  };
  for (const Case& test : cases) {
    TeamSlots slots = slotsOfGroup1000();
    // Slot 3 already holds team 12 when team 21 arrives with number 4: a push overwrites the slot,
    // whereas the first fill keeps the earlier row.
    EXPECT_EQ(slots.apply(push(TeamSlots::kAdded, json(test.row)), 1000), test.changed) << test.row;
    if (test.changed >= 0) EXPECT_EQ((*slots.at(test.changed))["id"], json(test.row)["id"]) << test.row;
  }
}

TEST(TeamSlotsTest, MembersComeAndGoAndTheLastOneEmptiesTheSlot) {
  TeamSlots slots = slotsOfGroup1000();
  EXPECT_EQ(slots.apply(push(TeamSlots::kJoined, 11), 1000), 0);
  EXPECT_EQ((*slots.at(0))["num"].toInt(), 4);
  EXPECT_EQ(slots.apply(push(TeamSlots::kLeft, 11), 1000), 0);
  EXPECT_EQ(slots.apply(push(TeamSlots::kLeft, 11), 1000), 0);
  EXPECT_EQ((*slots.at(0))["num"].toInt(), 2);
  // Team 12 had one member, so its count falls to 0 and the slot is cleared. The answer is still
  // 3, which tells the caller what changed.
  EXPECT_EQ(slots.apply(push(TeamSlots::kLeft, 12), 1000), 3);
  EXPECT_FALSE(slots.at(3));
  EXPECT_EQ(slots.apply(push(TeamSlots::kGone, 11), 1000), 0);
  EXPECT_FALSE(slots.at(0));
  // Gone teams, and one never shown, are not found again.
  EXPECT_EQ(slots.apply(push(TeamSlots::kJoined, 11), 1000), -1);
  EXPECT_EQ(slots.apply(push(TeamSlots::kInspired, 13), 1000), -1);
  EXPECT_EQ(slots.apply(push(8, 11), 1000), -1);
}

// The team list looked pushes 3 to 7 up in its first answer only, so a team that push 2 had added never changed.
TEST(TeamSlotsTest, ATeamAddedByAPushIsCountedInspiredAndEmptiedToo) {
  TeamSlots slots = slotsOfGroup1000();
  slots.apply(push(TeamSlots::kAdded, json(R"({"id": 30, "no": 9, "instance_id": 1002, "num": 1})")), 1000);
  EXPECT_EQ(slots.apply(push(TeamSlots::kJoined, "30"), 1000), 8);
  EXPECT_EQ((*slots.at(8))["num"].toInt(), 2);
  EXPECT_EQ(slots.apply(push(TeamSlots::kInspired, 30), 1000), 8);
  // The pushed row carried no such field, so the first inspiration counts from 0 to 1.
  EXPECT_EQ((*slots.at(8))["suppport"].toInt(), 1);
  slots.apply(push(TeamSlots::kAdded, json(R"({"id": 31, "no": 1, "instance_id": 1001, "num": 1})")), 1000);
  EXPECT_EQ(slots.apply(push(TeamSlots::kJoined, 11), 1000), -1) << "team 11 was replaced in its slot";
  EXPECT_EQ(slots.apply(push(TeamSlots::kGone, 31), 1000), 0);
}

}  // namespace
