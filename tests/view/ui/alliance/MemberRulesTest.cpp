/*
 * Checks three rules of the alliance's member list: how the last login is worded, which menu
 * entries one member gets on another, and how the list is rewritten after a change. They are free
 * functions in MemberRules that return their result, so a screen applies a change by taking the
 * rewritten list.
 */
#include <gtest/gtest.h>

#include "core/Lan.h"
#include "support/SampleWorldTest.h"
#include "support/StandinTest.h"
#include "view/ui/alliance/allianceInfo/MemberRules.h"

namespace {

using MemberRules::Change;
using MemberRules::Entry;

class AllianceMemberRules : public SampleWorldTest {};

// The cases sit on the edges of the bands. Under 12 hours the hours are named, 12 to 23 share one
// text, and whole days run up to 719 hours, where 719 / 24 gives 29. From 720 hours a month counts
// as 720, so 1500 gives 2. A negative time gives no text.
TEST_F(AllianceMemberRules, LastLoginIsWordedByHoursDaysAndMonths) {
  const std::pair<int, std::string> cases[] = {
      {0, Lan::t(34069)},         {11, "11" + Lan::t(34071)},  {12, Lan::t(34072)},
      {23, Lan::t(34072)},        {47, "1" + Lan::t(34073)},   {719, "29" + Lan::t(34073)},
      {720, "1" + Lan::t(34074)}, {1500, "2" + Lan::t(34074)}, {-1, ""},
  };
  for (const auto& [hours, wording] : cases) EXPECT_EQ(MemberRules::lastLogin(hours), wording) << hours;
}

// The first number is the job of the player who looks, the second that of the member looked at.
// Job 1 gets Appoint on a plain member but Dismiss on a deputy. Job 2 may only fire, and not the
// leader; the other jobs get the plain menu.
TEST_F(AllianceMemberRules, TheMenuFollowsThePlayersJob) {
  const std::vector<Entry> plain{Entry::View, Entry::Mail, Entry::Friend};
  EXPECT_EQ(MemberRules::menuFor(1, 10, "Member", "Leader"),
            (std::vector{Entry::View, Entry::Mail, Entry::Friend, Entry::Fire, Entry::Appoint, Entry::Transfer}));
  EXPECT_EQ(MemberRules::menuFor(1, 2, "Deputy", "Leader"),
            (std::vector{Entry::View, Entry::Mail, Entry::Friend, Entry::Fire, Entry::Dismiss, Entry::Transfer}));
  EXPECT_EQ(MemberRules::menuFor(2, 10, "Member", "Leader"),
            (std::vector{Entry::View, Entry::Mail, Entry::Friend, Entry::Fire}));
  EXPECT_EQ(MemberRules::menuFor(2, 1, "Leader", "Leader"), plain);
  EXPECT_EQ(MemberRules::menuFor(10, 2, "Deputy", "Leader"), plain);
  EXPECT_EQ(MemberRules::menuFor(5, 10, "Member", "Leader"), plain);
}

TEST_F(AllianceMemberRules, ARewriteChangesOnlyTheNamedRow) {
  const Value members =
      json("[{uid: 1, job_id: 10, job: 'Member', contribute: 5}, {uid: 2, job_id: 10, contribute: 7}]");
  // An unknown uid gives an empty result, which a caller can tell from a changed list.
  EXPECT_FALSE(MemberRules::rewrite(members, 3, Change::Removed));

  const auto removed = MemberRules::rewrite(members, 1, Change::Removed);
  ASSERT_TRUE(removed);
  ASSERT_EQ(removed->size(), 1u);
  EXPECT_EQ((*removed)[0]["uid"].toInt(), 2);

  // Starts from members again and finds uid 2 still at index 1, so the removal above left the
  // source list as it was.
  const auto deputy = MemberRules::rewrite(members, 2, Change::Deputy, "Deputy");
  EXPECT_EQ((*deputy)[1]["job_id"].toInt(), 2);
  EXPECT_EQ((*deputy)[1]["job"].toString(), "Deputy");
  EXPECT_EQ((*deputy)[0]["job_id"].toInt(), 10);

  // Works on the promoted list, since only there does player 2 hold a job to lose.
  const auto member = MemberRules::rewrite(*deputy, 2, Change::Member, "Member");
  EXPECT_EQ((*member)[1]["job_id"].toInt(), 10);

  // The amount is added, not set: 5 + 40 gives 45, and the other row keeps its 7.
  const auto richer = MemberRules::rewrite(members, 1, Change::Contribution, {}, 40);
  EXPECT_EQ((*richer)[0]["contribute"].toInt(), 45);
  EXPECT_EQ((*richer)[1]["contribute"].toInt(), 7);
}

}  // namespace
