/*
 * Reads a sparse and a full inn answer, and checks the defaults of the one and the loose types,
 * counts and sort order of the other.
 */
#include <gtest/gtest.h>

#include "model/hotel/InfoHotellData.h"
#include "platform/data/Json.h"

namespace {

TEST(InfoHotellData, ReadsAnInfoAnswerWithItsDefaults) {
  const InfoHotellData bare(*Json::parse(R"({"tequan": 0, "friend": [], "room_list": [{"id": 4, "cd_time": "30"}]})"));
  EXPECT_FALSE(bare.tequan);
  EXPECT_FALSE(bare.tequan_steward);
  EXPECT_EQ(bare.steward_status, 0);  // Missing: no steward run.
  // An empty friend list is stored as null, so a caller asks isNull() and does not look for a size
  // of 0.
  EXPECT_TRUE(bare.friend_.isNull());
  ASSERT_EQ(bare.roomList.size(), 1u);
  EXPECT_EQ(bare.roomList[0].npcName, "");
  EXPECT_EQ(bare.roomList[0].cd, 30);

  const InfoHotellData full(*Json::parse(R"({"tequan": "3", "tequan_steward": 1, "steward_status": "2",
      "base_info": {"inn_level": "7", "inn_exp": 12, "inn_next_exp": 400, "is_new": true},
      "npc_list": [{"id": 1, "colors": 3}, {"id": 2, "colors": "7"}, {"id": 3, "colors": 5}],
      "friend": [{"name": "Lin", "colors": 3, "info": "a jade"}]})"));
  // Flags may come as text, and a number other than 1 is true as well.
  EXPECT_TRUE(full.tequan);
  EXPECT_TRUE(full.tequan_steward);
  EXPECT_EQ(full.steward_status, 2);
  EXPECT_EQ(full.level, 7);
  EXPECT_TRUE(full.isOpen3);
  EXPECT_EQ(full.npcNum, 3);
  ASSERT_EQ(full.npcList.size(), 3u);
  // Best grade first, the grades compared as numbers.
  EXPECT_EQ(full.npcList[0].id, 2);
  EXPECT_EQ(full.npcList[1].id, 3);
  EXPECT_EQ(full.npcList[2].id, 1);
  EXPECT_EQ(full.friend_.size(), 1u);
}

}  // namespace
