/*
 * Lists the alliances by place, a row for each, and gives the upper rows an icon whose tip names
 * the award. addRows takes its order from byPlace, the picture from awardIcon and the tip's text
 * from awardText.
 */
#include "view/scene/allianceBattle/rankAward/ABRankAwardJifenUI.h"

#include <algorithm>
#include <iterator>

#include "model/drop/DropItem.h"
#include "model/drop/DropRecord.h"
#include "model/drop/RGetDropItem.h"
#include "model/rtools/PlayerText.h"
#include "platform/data/Strings.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/tips/CTips.h"
#include "view/scene/allianceBattle/InfoABPanel.h"

namespace {

constexpr double kPlaceX = 30, kNameX = 230, kPointsX = 440, kIconX = 590, kIconSize = 32, kIconY = 6;
constexpr char kTipSeparator[] = "，";

// What an alliance's award holds: the line of each of its drops.
std::string awardText(const Value& drops) {
  std::vector<std::string> lines;
  for (const Value& drop : drops) {
    // A drop that yields no item is left out, so it leaves no empty part between separators.
    if (const auto item = RGetDropItem::getDropItem(DropRecord(drop))) lines.push_back(item->text);
  }
  return join(lines, kTipSeparator);
}

}  // namespace

std::string ABRankAwardJifenUI::awardIcon(int row) {
  // Rows count from 0; one outside the list of icons gives an empty path, which addRows takes as
  // no icon.
  if (row < 0 || row >= static_cast<int>(std::size(kAwardIcons))) return {};
  return concat("assets/images/icon/equipments/", kAwardIcons[row], ".swf");
}

// Holds pointers into the award, which must outlive them; alliances of equal rank keep the order
// they came in.
std::vector<const InfoABAllEndAward::AllianceAward*> ABRankAwardJifenUI::byPlace(const InfoABAllEndAward& award) {
  std::vector<const InfoABAllEndAward::AllianceAward*> rows;
  for (const auto& row : award.alliance_top_award) rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->alliance_rank < b->alliance_rank; });
  return rows;
}

void ABRankAwardJifenUI::addRows(RSprite& list, const InfoABAllEndAward& award) {
  const auto rows = byPlace(award);
  for (int n = 0; n < static_cast<int>(rows.size()); ++n) {
    const auto& row = *rows[n];
    const double y = kFirstRow + kRowGap * n;
    addCell(list, kPlaceX, y, std::to_string(row.alliance_rank), false);
    addCell(list, kNameX, y, RTools::escapePlayerName(row.alliance_name));
    addCell(list, kPointsX, y, std::to_string(row.battle_rank));
    const std::string icon = awardIcon(n);
    // The icon is the row's last part, so a row without one is already complete here, with its
    // place, name and points.
    if (icon.empty()) continue;
    const auto box =
        list.addAt<CSpriteImageCache>({kIconX - kIconSize / 2, y + kIconY}, icon, [](CSpriteImageCache& shown) {
          shown.setWidth(kIconSize);
          shown.setHeight(kIconSize);
        });
    box->setMouseEvent(true);
    CTips::bindingTxt(*box, awardText(row.alliance_top_drop));
  }
}
