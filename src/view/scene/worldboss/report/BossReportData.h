// The world boss's report of one event: the players ranked by damage, the first blood, the final blow, and how it
// ended, with the player's own share when it is this event's.
#pragma once

#include <optional>
#include <vector>

#include "platform/data/Value.h"
#include "view/scene/worldboss/report/BossReportRow.h"

struct BossReportData {
  struct LastKill {
    int day_date = 0;  // Seconds, shown as a clock.
    int attack_num = 0;
    double damage_num = 0;
    double silver_num = 0;
  };

  BossReportData() = default;
  explicit BossReportData(const Value& report);

  std::vector<BossReportRow> record;
  std::optional<BossReportRow> first_blood;
  std::optional<BossReportRow> final_blow;
  std::optional<LastKill> last_kill;
};
