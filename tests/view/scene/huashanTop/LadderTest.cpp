/*
 * Checks the rules behind the summit ladder by calling its data classes and static functions
 * directly, with no scene opened. HuaShanTopData::update merges the two lists of a server answer
 * into npc_data, whose blank entries stand for gaps. The cliff's places and the browse list are
 * computed from that same merged list, so a change to its gaps shifts the numbers expected in
 * those tests too. The remaining tests feed small JSON records to the functions that filter, count
 * and word them.
 */
#include <gtest/gtest.h>

#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "view/scene/huashanTop/CliffSprite.h"
#include "view/scene/huashanTop/HuashanSubject.h"
#include "view/scene/huashanTop/ItemBotReport.h"
#include "view/scene/huashanTop/LfPanel.h"
#include "view/scene/huashanTop/NewAwardPanel.h"
#include "view/scene/huashanTop/NewAwardPanelAlertItem.h"
#include "view/scene/huashanTop/PkAlertObj.h"
#include "view/scene/huashanTop/PkGroup.h"
#include "view/scene/huashanTop/TopReprotAlert.h"

namespace {

using Ladder = SampleWorldTest;

// Ranks start at 1 whatever the first uid is, so rows(3, 101) gives uids 101 to 103 with ranks 1
// to 3. The distant uids keep opponents apart from the top entries in the expected lists.
Value rows(int count, int firstUid) {
  Value::List list;
  for (int i = 0; i < count; ++i) list.push_back(Value::object({{"uid", firstUid + i}, {"rank", i + 1}}));
  return list;
}

// Writes a blank entry as 0, which no test row uses as a uid, so gaps can be compared along with
// players.
std::vector<int> uids(const std::vector<PlayerData>& entries) {
  std::vector<int> list;
  for (const PlayerData& entry : entries) list.push_back(entry.empty() ? 0 : entry.uid);
  return list;
}

TEST_F(Ladder, TheListHasAGapBeforeTheOpponentsAndAtLeastSixEntries) {
  struct Case {
    int top, opponents;
    std::vector<int> expected;
  };
  for (const Case& c : {
           // Two blanks part the top from the opponents and one closes the list: 10 + 2 + 3 + 1
           // makes 16. Without opponents just the closing blank follows, and a list still shorter
           // than six is filled up with blanks, as 3 + 1 grows to 6.
           Case{10, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 101, 102, 103, 0}},
           Case{10, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}},
           Case{3, 0, {1, 2, 3, 0, 0, 0}},
           Case{0, 0, {0, 0, 0, 0, 0, 0}},
           Case{2, 1, {1, 2, 0, 0, 101, 0}},
           Case{6, 0, {1, 2, 3, 4, 5, 6, 0}},
       }) {
    HuaShanTopData data;
    data.update(Value::object({{"top10", rows(c.top, 1)}, {"opponent", rows(c.opponents, 101)}}));
    EXPECT_EQ(uids(data.npc_data), c.expected) << c.top << " and " << c.opponents;
  }
}

TEST_F(Ladder, ASecondAnswerReplacesTheFirstAndAnObserverAddedTwiceIsToldTwice) {
  struct Counter : IObserver {
    void update(const HuaShanTopData& data) override { reports.push_back(data.bot_data.report.size()); }
    std::vector<size_t> reports;
  } counter, stranger;
  // The subject reports to the very counter it was given, so the observers are declared before it
  // and outlive it.
  HuashanSubject subject;
  subject.add(counter);
  subject.add(counter);
  // Removing an observer that was never added must leave the others registered.
  subject.remove(stranger);
  subject.changeData(*Json::parse(R"({"report": [{"win": 1}, {"win": 0}], "pk_num": 3, "is_cd": 2})"));
  subject.data().lf_data.pk_num = 8;  // As after a purchase: no notice.
  EXPECT_EQ(counter.reports, (std::vector<size_t>{2, 2}));
  // An answer replaces the whole data and is not merged into it: the missing report counts 0 rows,
  // and is_cd falls back from 2 to 0.
  subject.changeData(*Json::parse(R"({"pk_num": 1})"));
  EXPECT_EQ(counter.reports, (std::vector<size_t>{2, 2, 0, 0}));
  EXPECT_EQ(subject.data().lf_data.pk_num, 1);
  EXPECT_EQ(subject.data().lf_data.is_cd, 0);
}

TEST_F(Ladder, AnAwardWaitsUpToRankAThousandUntilReceived) {
  // The first argument is the rank, the second the received mark. Rank 0 passes as well, for the
  // limit is an upper one.
  EXPECT_TRUE(LfPanel::receivable(0, 0));
  EXPECT_TRUE(LfPanel::receivable(1000, 0));
  EXPECT_FALSE(LfPanel::receivable(1001, 0));
  EXPECT_FALSE(LfPanel::receivable(3, 1));
}

TEST_F(Ladder, SummitPiecesShareTheTopAndEmptyOnesThereDrawNothing) {
  HuaShanTopData data;
  data.update(Value::object({{"top10", rows(10, 1)}, {"opponent", rows(3, 101)}}));
  const auto tops = CliffSprite::pieceTops(data.npc_data);
  ASSERT_EQ(tops.size(), 16u);
  EXPECT_EQ(tops[0], 0.0);
  // The first four entries share top 0; from index 4 on a piece stands at 159 times its index, so
  // the last of 16 is at 159 * 15 = 2385. That last one is the closing blank, which still gets a
  // place because it lies below the summit.
  EXPECT_EQ(tops[3], 0.0);
  EXPECT_EQ(tops[4], 159 * 4.0);
  EXPECT_EQ(tops[15], 2385.0);
  std::vector<PlayerData> gapFirst(6);
  // A blank among the summit entries has no top at all, which callers must tell from a top of 0.
  EXPECT_FALSE(CliffSprite::pieceTops(gapFirst)[0].has_value());
  // Blanks are not counted: 16 entries less two in the gap and one at the end leave 13.
  EXPECT_EQ(CliffSprite::playersIn(data.npc_data), 13);
}

TEST_F(Ladder, AThrowStaysInsideTheCliff) {
  // A cliff already pulled below its top returns to 0 even when thrown upwards; 20 - 300 would
  // otherwise have been a valid place.
  EXPECT_EQ(CliffSprite::throwTarget(20, 640, 2000, -300), 0);
  EXPECT_EQ(CliffSprite::throwTarget(-1500, 640, 2000, 0), 640 - 2000);
  // Within the range the throw is simply added, -100 - 200 = -300. Upwards it stops at window less
  // cliff height, 640 - 2000 = -1360, and downwards at 0.
  EXPECT_EQ(CliffSprite::throwTarget(-100, 640, 2000, -200), -300);
  EXPECT_EQ(CliffSprite::throwTarget(-100, 640, 2000, 400), 0);
  EXPECT_EQ(CliffSprite::lowest(640, 2000), 640 - 2000 + 80);
}

TEST_F(Ladder, TheBrowseListLeavesOutThePlayerAndKeepsBlankEntries) {
  HuaShanTopData data;
  data.update(Value::object({{"top10", rows(2, 1)}, {"opponent", *Json::parse(R"([{"uid": 7}])")}}));
  const auto browse = PkAlertObj::browseList(data.npc_data, 2);
  // The merged list is 1, 2, 0, 0, 7, 0 and the player is uid 2. Blanks stay in, so positions
  // count them: uid 7 is at 3, and a uid not found starts at 0.
  EXPECT_EQ(browse, (std::vector<int>{1, 0, 0, 7, 0}));
  EXPECT_EQ(PkAlertObj::startPosition(browse, 7), 3);
  EXPECT_EQ(PkAlertObj::startPosition(browse, 99), 0);
}

TEST_F(Ladder, TheRankingAndReportDialogsListOnlyTheRowsThatAreThere) {
  const auto present = presentRows(*Json::parse(R"([{"uid": 1}, null, {"uid": 2}, null])"));
  ASSERT_EQ(present.size(), 2u);
  EXPECT_EQ(present[1]["uid"].toInt(), 2);
  // A lone object is not taken for a list of one row.
  EXPECT_TRUE(presentRows(*Json::parse(R"({"uid": 1})")).empty());
}

TEST_F(Ladder, SlotsTakeTheLastFighterOfTheirPositionAndPowerCountsInTenThousands) {
  const std::vector<PkPlayerData> list = {
      PkPlayerData(*Json::parse(R"({"position": 1, "level": 5})")), PkPlayerData(*Json::parse(R"({"position": 3})")),
      PkPlayerData(*Json::parse(R"({"position": 1, "level": 9})")), PkPlayerData(*Json::parse(R"({"position": 4})"))};
  // Positions count from 1 and slots from 0, so position 3 fills slots[2]; a position nobody holds
  // leaves a null pointer that must be checked before use.
  const auto slots = PkGroup::bySlot(list);
  ASSERT_TRUE(slots[0]);
  EXPECT_EQ(slots[0]->level, 9);
  EXPECT_EQ(slots[1], nullptr);
  EXPECT_TRUE(slots[2]);
  EXPECT_EQ(PkGroup::powerText(999999), "999999");
  // Power keeps its full digits up to 999999 and is shortened from a million on.
  EXPECT_EQ(PkGroup::powerText(1000000), "1M");
}

TEST_F(Ladder, NewsAgesByHoursAndAmountsCountInTenThousandsFromTenThousand) {
  // Ages are in hours: below 12 they are told as hours, below 24 as today, then in days, and from
  // 30 * 24 = 720 in months. A negative age gives no text.
  EXPECT_EQ(TopReprotAlert::ageText(0), "Within the hour");
  EXPECT_EQ(TopReprotAlert::ageText(11), "11 h ago");
  EXPECT_EQ(TopReprotAlert::ageText(12), "today");
  EXPECT_EQ(TopReprotAlert::ageText(24), "1 d ago");
  EXPECT_EQ(TopReprotAlert::ageText(720), "1 mo ago");
  EXPECT_EQ(TopReprotAlert::ageText(-1), "");
  // Equal bounds give one figure, different ones a range.
  EXPECT_EQ(NewAwardPanelAlertItem::amountText(
                InfoHuashanTopRankAward(*Json::parse(R"({"min_num": 9999, "max_num": 9999})"))),
            "9999");
  EXPECT_EQ(NewAwardPanelAlertItem::amountText(
                InfoHuashanTopRankAward(*Json::parse(R"({"min_num": 10000, "max_num": 20000})"))),
            "10K-20K");
  EXPECT_EQ(NewAwardPanel::playerBox(*Json::parse(R"([{"id": 1, "box_type": 5}, {"id": 3, "box_type": 2}])"), 3), 2);
  // An id missing from the list yields box 0.
  EXPECT_EQ(NewAwardPanel::playerBox(*Json::parse(R"([{"id": 1, "box_type": 5}])"), 9), 0);
}

// "rose 1 places" stood under the player's first climb: a single place is said without the plural.
TEST_F(Ladder, AReportSaysOnePlaceWithoutThePlural) {
  struct Case {
    int win, change;
    std::string tail;
  };
  // The verb follows win and the number is_change; a change of 0 has a wording of its own.
  for (const Case& c :
       {Case{1, 1, " and rose 1 place."}, Case{1, 4, " and rose 4 places."}, Case{0, 1, " and you fell 1 place."},
        Case{0, 3, " and you fell 3 places."}, Case{1, 0, "; your rank stayed."}}) {
    const BotReportData record(Value::object({{"att_user", "Han Stonebridge"},
                                              {"att_level", 96},
                                              {"win", c.win},
                                              {"is_change", c.change},
                                              {"report_id", 7}}));
    const std::string line = ItemBotReport::lineText(record);
    EXPECT_TRUE(line.ends_with(c.tail)) << line;
  }
}

}  // namespace
