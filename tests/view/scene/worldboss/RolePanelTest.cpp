/*
 * Checks that the panel updates its figures by difference: entries are matched by their first
 * number, kept objects are moved, and those missing from the new list go. The steps build on one
 * panel, so each update starts from the state the one before it left.
 */
#include "support/ToolkitTest.h"
#include "view/scene/worldboss/RolePanel.h"

namespace {

using WorldBossFigures = ToolkitTest;

TEST_F(WorldBossFigures, FiguresMoveRatherThanAreMadeAgainAndShareTheirLoads) {
  const auto panel = screen().addAt<worldboss::RolePanel>({300, 300});
  panel->updateRoleList({{1, 1001}, {2, 1002}, {3, 1001}});
  ASSERT_EQ(panel->shown().size(), 3u);
  EXPECT_EQ(panel->loads(), 2u);  // Two players with one figure load it once.
  // Kept as bare addresses to compare identity: a figure made anew under the same key would fail
  // the comparisons after the update.
  const DisplayObject* third = panel->shown().at(3).get();
  const DisplayObject* first = panel->shown().at(1).get();

  panel->updateRoleList({{3, 1001}, {1, 1001}});
  run("wait 1s");
  ASSERT_EQ(panel->shown().size(), 2u);
  EXPECT_EQ(panel->shown().at(3).get(), third);
  EXPECT_EQ(panel->shown().at(1).get(), first);
  EXPECT_EQ(third->position(), Point(0, 0));
  EXPECT_EQ(first->position(), Point(worldboss::RolePanel::kStepX, worldboss::RolePanel::kStepY));
  EXPECT_EQ(panel->childIndex(third), 0);  // The first entry stands at the back.
  EXPECT_FALSE(panel->shown().contains(2));

  // An empty list changes nothing here: the two figures stay rather than being cleared.
  panel->updateRoleList({});
  EXPECT_EQ(panel->shown().size(), 2u);
}

}  // namespace
