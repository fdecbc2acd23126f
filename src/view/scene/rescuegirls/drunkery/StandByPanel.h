// War preparation, the tavern's first panel: the row of line-up slots, filled with own or hired disciples.
#pragma once

namespace rescuegirls {

class StandByPanel {
 public:
  static inline int extra_percent = 50;  // The weekend's reward bonus, in percent.
  static inline bool has_show_talk = false;
};

}  // namespace rescuegirls
