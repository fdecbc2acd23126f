/*
 * Sorts the members by place and writes one row of cells for each.
 */
#include "view/scene/allianceBattle/rankAward/ABRankAwardGongxianUI.h"

#include <algorithm>

#include "model/rtools/PlayerText.h"
#include "view/scene/allianceBattle/InfoABPanel.h"

namespace {

constexpr double kPlaceX = 30, kNameX = 220, kContributionX = 420, kHonourX = 590;

}  // namespace

// The pointers lead into the award's own list, so the result must not outlive the award. Places
// are compared as numbers, 2 before 10, and members of equal place keep the order they came in.
std::vector<const InfoABAllEndAward::Member*> ABRankAwardGongxianUI::byPlace(const InfoABAllEndAward& award) {
  std::vector<const InfoABAllEndAward::Member*> rows;
  for (const auto& row : award.my_alliance) rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(),
                   [](auto* a, auto* b) { return a->rank_in_alliance < b->rank_in_alliance; });
  return rows;
}

void ABRankAwardGongxianUI::addRows(RSprite& list, const InfoABAllEndAward& award) {
  const auto rows = byPlace(award);
  for (int n = 0; n < static_cast<int>(rows.size()); ++n) {
    const auto& row = *rows[n];
    // The height follows the position in the list, not the place, so two members of equal place
    // still get rows of their own.
    const double y = kFirstRow + kRowGap * n;
    addCell(list, kPlaceX, y, std::to_string(row.rank_in_alliance), false);
    addCell(list, kNameX, y, RTools::escapePlayerName(row.zm_name));
    addCell(list, kContributionX, y, std::to_string(row.battle_rank));
    addCell(list, kHonourX, y, std::to_string(row.add_honor));
  }
}
