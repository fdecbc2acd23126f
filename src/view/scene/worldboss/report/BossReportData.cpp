/*
 * Turns the server's reply into typed rows, leaving empty the optional parts it does not carry.
 */
#include "view/scene/worldboss/report/BossReportData.h"

namespace {

std::optional<BossReportRow> rowOf(const Value& row) {
  // An empty object counts as absent, so the report adds no blank row for it.
  if (!row.isObject() || row.empty()) return std::nullopt;
  return BossReportRow(row);
}

}  // namespace

BossReportData::BossReportData(const Value& report)
    : first_blood(rowOf(report["first_blood"])), final_blow(rowOf(report["final_blow"])) {
  for (const Value& row : report["record"]) record.emplace_back(row);
  if (const Value& last = report["last_kill"]; last.isObject()) {
    last_kill = LastKill{last["day_date"].toInt(), last["attack_num"].toInt(), last["damage_num"].toNumber(),
                         last["silver_num"].toNumber()};
  }
}
