// The world boss's kept copy of the top of the damage ranking and of the player's own row. The server sends the ranking
// with its pushes; between them the scene moves rows itself, by these rules, from the damage it hears of.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/Value.h"

// One row as the server sends it, in `top_info`, `top10` and `user_info`.
struct BossRankRow {
  BossRankRow() = default;
  explicit BossRankRow(const Value& row);

  int uid = 0;
  std::string zm_name;
  int level = 0;
  int zm_icon_id = 0;
  double damage_num = 0;    // Past 32 bits in a long event.
  std::optional<int> rank;  // The own row's place; 0 or less when unranked. Other rows have none.

  bool ranked() const { return rank.value_or(0) > 0; }
};

// A figure beside the boss.
struct BossFigure {
  int uid = 0;
  int icon_id = 0;
  bool operator==(const BossFigure&) const = default;
};

class BossRanking {
 public:
  static constexpr std::size_t kShownRows = 10;
  static constexpr std::size_t kLeadingFigures = 4;

  static std::vector<BossRankRow> rowsOf(const Value& list);

  // A row's damage changed to `info`'s. Only the player's own changes reorder the list, which may take the player in
  // and then sets `info`'s rank.
  void RefreshRanking(BossRankRow& info, int ownUid);
  // Keeps a new list and own row, and gives the figures to draw; an empty list with a ranked player changes nothing
  // kept and shows the player alone.
  std::vector<BossFigure> takeList(std::vector<BossRankRow> list, BossRankRow own, int ownUid, int ownIcon);
  // The figures of what is kept.
  std::vector<BossFigure> figures(int ownUid, int ownIcon) const;

  bool hasList() const { return top_.has_value(); }
  const std::vector<BossRankRow>& top() const;
  const std::optional<BossRankRow>& mine() const { return mine_; }
  BossRankRow* editMine() { return mine_ ? &*mine_ : nullptr; }

 private:
  std::optional<std::vector<BossRankRow>> top_;
  std::optional<BossRankRow> mine_;
};
