// One robbery battle of an escort, as the escort log lists it: a gain when the player robbed, a loss when he was.
#pragma once

#include "model/tb/Columns.h"

struct LogData {
  enum Kind { kGain = 0, kLoss = 1 };

  LogData() = default;
  explicit LogData(const Value& entry) { update(entry); }

  void update(const Value& entry) {
    copyColumns(entry, CopyRule::Present,
                {{"uid", uid},
                 {"name", name},
                 {"level", level},
                 {"icon_id", icon_id},
                 {"silver", silver},
                 {"credit", credit},
                 {"pk_id", pk_id},
                 {"content", content},
                 {"colors", colors}});
  }

  int uid = 0;
  std::string name;
  int level = 0;
  int icon_id = 0;
  int silver = 0;
  int credit = 0;
  int pk_id = 0;
  std::string content;
  int colors = 0;
  int type = kGain;  // Set by the log.
};
