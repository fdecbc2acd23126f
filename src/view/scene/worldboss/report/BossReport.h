// The report of a world boss event: the players ranked by damage, then the first blood and the final blow, and a note
// of how it ended. Form 1 is the event just ended, which also pays the player's silver; form 0 the previous one. It
// needs nothing of the boss scene, so the timed events open it too:
//
//   BossReport::open(content, BossReport::kLastEvent);
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/scene/worldboss/report/BossReportData.h"

class BitmapData;
class CBigImages;

class BossReport : public RSprite {
 public:
  static constexpr int kLastEvent = 0;
  static constexpr int kThisEvent = 1;
  static constexpr char kKind[] = "boss_lastrank_alert";
  static constexpr double kRowPitch = 85;

  // The dialog owns the report.
  static void open(const Value& report, int form = kLastEvent);

  BossReport(const Value& report, int form);

  // The note under the rows, and what form 1 credits: both follow `last_kill` alone.
  static std::string noteOf(const BossReportData& report, int form);
  // The slot of each row, from the top; the final blow keeps the slot after the first blood's, filled or not.
  static int firstBloodSlot(const BossReportData& report) { return static_cast<int>(report.record.size()); }
  static int finalBlowSlot(const BossReportData& report) { return firstBloodSlot(report) + 1; }

 private:
  void build();
  void addRow(int slot, int rank, const BossReportRow& entry);

  BossReportData report_;
  int form_;
  Ref<CBigImages> sheet_;
  Ref<BitmapData> rowFrame_;
  Ref<RSprite> rows_;
};
