// The last Xiangyang defence: how far each alliance got and how long it took, and a line on the player's own.
// A caller only constructs it: it asks for the record, loads its pictures and opens itself in the dialog queue.
#pragma once

#include <string>
#include <utility>

#include "platform/data/Value.h"
#include "view/ui/xiangyangkillaward/BossAwardWindow.h"

class ResultShow : public BossAwardWindow {
 public:
  static constexpr char kLastRecord[] = "XiangyangService.lastRecord";

  ResultShow();
  void dispose() override;

  // The hours and minutes of a time used, each of two digits at least; seconds are dropped.
  static std::pair<std::string, std::string> hoursMinutes(int seconds);
  // The text of the player's line for that answer.
  static std::string userLine(const Value& answer);

 private:
  void onRecord(Value answer);
  void build() override;

  Value answer_;
};
