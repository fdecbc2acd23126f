/*
 * Holds the ranking between pushes: takeList() replaces the list and the own row together,
 * figures() reads both, and RefreshRanking() edits the list in place from a single damage report.
 * A list not yet taken differs from an empty one; top() hides the difference, while
 * RefreshRanking() ignores reports until there is a list.
 */
#include "view/scene/worldboss/BossRanking.h"

#include <algorithm>

BossRankRow::BossRankRow(const Value& row)
    : uid(row["uid"].toInt()),
      zm_name(row["zm_name"].toString()),
      level(row["level"].toInt()),
      zm_icon_id(row["zm_icon_id"].toInt()),
      damage_num(row["damage_num"].toNumber()) {
  if (row.has("rank")) rank = row["rank"].toInt();
}

std::vector<BossRankRow> BossRanking::rowsOf(const Value& list) {
  std::vector<BossRankRow> rows;
  for (const Value& row : list) rows.emplace_back(row);
  return rows;
}

const std::vector<BossRankRow>& BossRanking::top() const {
  static const std::vector<BossRankRow> kNone;
  return top_ ? *top_ : kNone;
}

void BossRanking::RefreshRanking(BossRankRow& info, int ownUid) {
  if (!top_) return;
  auto& rows = *top_;
  for (auto& row : rows) {
    if (row.uid == info.uid) row.damage_num = info.damage_num;
  }
  if (info.uid != ownUid || rows.empty()) return;
  const auto isOwn = [ownUid](const BossRankRow& row) { return row.uid == ownUid; };
  // The player must beat the last row to get in; a tie does not. With 10 rows the list grows to
  // 11, is sorted, and loses its lowest.
  if (std::ranges::none_of(rows, isOwn) && rows.back().damage_num < info.damage_num) {
    BossRankRow entry;
    entry.uid = info.uid;
    entry.damage_num = info.damage_num;
    entry.zm_icon_id = info.zm_icon_id;
    entry.level = info.level;
    entry.zm_name = info.zm_name;
    rows.push_back(std::move(entry));
  }
  // Stable, so rows with equal damage keep their order and a newly added player lands behind them.
  std::ranges::stable_sort(rows, std::greater{}, &BossRankRow::damage_num);
  if (rows.size() > kShownRows) rows.pop_back();
  if (const auto own = std::ranges::find_if(rows, isOwn); own != rows.end())
    info.rank = static_cast<int>(own - rows.begin()) + 1;
}

std::vector<BossFigure> BossRanking::takeList(std::vector<BossRankRow> list, BossRankRow own, int ownUid, int ownIcon) {
  // An unranked player with an empty list falls through, and the kept list becomes empty.
  if (list.empty() && own.ranked()) return {{ownUid, ownIcon}};
  top_ = std::move(list);
  mine_ = std::move(own);
  return figures(ownUid, ownIcon);
}

std::vector<BossFigure> BossRanking::figures(int ownUid, int ownIcon) const {
  std::vector<BossFigure> shown;
  bool ownShown = false;
  for (const auto& row : top()) {
    if (shown.size() == kLeadingFigures) break;
    shown.push_back({row.uid, row.zm_icon_id});
    ownShown |= row.uid == ownUid;
  }
  // Gives at most five figures: the player follows the four leaders when ranked but not among
  // them.
  if (!ownShown && mine_ && mine_->ranked()) shown.push_back({ownUid, ownIcon});
  return shown;
}
