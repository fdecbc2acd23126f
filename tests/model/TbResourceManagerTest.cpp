/*
 * Checks the table access under the typed records: reading by key, closing and opening again,
 * failures, and the word replacement applied to names. The database connection opens on demand and
 * is shared by the reads, so tests close it with timeDelTb() where its state matters. Objects read
 * from files are kept after the first success, unlike table records, which are made anew.
 */
#include "model/tb/TbResourceManager.h"

#include "core/ConfigManager.h"
#include "model/tb/FieldReplace.h"
#include "model/tb/SqliteConn.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/player/LevelTb.h"
#include "platform/data/Amf3.h"
#include "support/SampleWorldTest.h"

namespace {

using ModelTables = SampleWorldTest;
using namespace TbResourceManager;

TEST_F(ModelTables, ReadsFreshRecordsByTheTablesKey) {
  EXPECT_EQ(getTb<LevelTb>(10)->need_exp, 1000);
  // Writing to one record must not show in the next read of the same key.
  getTb<MatterTb>(10005)->own_num = 3;
  EXPECT_EQ(getTb<MatterTb>("10005")->own_num, 0);
  EXPECT_FALSE(getTb<MatterTb>(1));
  EXPECT_FALSE(getTb<MatterTb>("0 OR 1"));
}

TEST_F(ModelTables, OpensAgainAfterTheTimedClose) {
  ASSERT_TRUE(getTb<LevelTb>(1));
  timeDelTb();
  timeDelTb();
  EXPECT_FALSE(SqliteConn::me().isConnected());
  EXPECT_TRUE(getTb<LevelTb>(1));
}

TEST_F(ModelTables, AKeptStatementForgetsItsParameters) {
  EXPECT_EQ(getFirstRow("SELECT ? AS x", {7})["x"].toInt(), 7);
  // The same SQL runs again without a value, so the 7 bound before must be gone.
  EXPECT_TRUE(getFirstRow("SELECT ? AS x")["x"].isNull());
}

TEST_F(ModelTables, FailuresGiveNothingAndAreReportedOnce) {
  int reports = 0;
  reportFailure.wire([&](const std::string&) { ++reports; });
  EXPECT_TRUE(getDictionary({"t_system_absent"}).empty());
  EXPECT_TRUE(getTb<LevelTb>(1));

  // A connection left open would go on serving the old tables despite the switch below.
  timeDelTb();
  ConfigManager::assetsLoadState = false;  // The package holds no tables.
  EXPECT_FALSE(getTb<LevelTb>(1));
  ConfigManager::assetsLoadState = true;
  EXPECT_TRUE(getTb<LevelTb>(1));
  EXPECT_EQ(reports, 1);
}

TEST_F(ModelTables, OnlyTheListedTextsFollowTheNameChangeSwitch) {
  const auto bandit = getTb<NPCTb>(2002);
  EXPECT_EQ(bandit->name(), "Hill Bandit");
  // The record is already loaded, so the words must be replaced when the name is read.
  ConfigManager::game_filed_change = true;
  EXPECT_EQ(bandit->name(), "Hill Outlaw");
  EXPECT_EQ(bandit->simpleName(), "Hill Bandit");
  bandit->updateVO(Value::object({{"name", "Iron Tooth"}, {"title", "Bandit"}}));
  // The name is replaced, Iron to Steel, but the title keeps Bandit.
  EXPECT_EQ(bandit->name(), "Bandit•Steel Tooth");
}

TEST(ModelObjects, AnObjectIsReadOnceFromTheAreasFolder) {
  const ScratchFolders folders;
  ConfigManager::areaLan = kAreaKorea;
  EXPECT_TRUE(getObject("assets/list").isUndefined());
  // The miss above is not remembered, so the first pass finds the file. The second pass stores 2
  // and still reads the kept 1.
  for (const int stored : {1, 2}) {
    folders.pack("assets_korea/list2", asText(Amf3::encode(stored)));
    EXPECT_EQ(getObject("assets/list").toInt(), 1);
  }
}

TEST(ModelFieldReplace, ScansOnceWithTheFirstListedWord) {
  // At each place the first listed word that fits wins, so sunset becomes Aset if sun is listed
  // before it. Replaced text is not scanned again: ab gives bc, not cc. Exact case goes before
  // ignored case, an empty word is skipped, and of two equal words the later change counts.
  const struct {
    std::vector<std::pair<const char*, const char*>> words;
    const char* text;
    const char* expected;
  } cases[] = {
      {{}, "sun", "sun"},
      {{{"sun", "A"}, {"sunset", "B"}}, "sunset", "Aset"},
      {{{"sunset", "B"}, {"sun", "A"}}, "sunset sun", "B A"},
      {{{"a", "b"}, {"b", "c"}}, "ab", "bc"},
      {{{"x", "-"}, {"Đao", "1"}}, "đAO", "1"},
      {{{"Sun", "1"}, {"sun", "2"}}, "Sun sun SUN", "1 2 1"},
      {{{"(a.", "1"}, {"", "2"}}, "(a. (ab", "1 (ab"},
      {{{"a", "1"}, {"a", "2"}}, "aA", "22"},
  };
  for (const auto& [words, text, expected] : cases) {
    Value::List rows;
    for (const auto& [word, change] : words)
      rows.push_back(Value::object({{"value_now", word}, {"change_to", change}}));
    EXPECT_EQ(FieldReplace(rows).replace(text), expected);
  }
}

}  // namespace
