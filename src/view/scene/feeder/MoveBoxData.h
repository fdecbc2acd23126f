// What the branch quests' list holder keeps of the quest list: the lists that the carousels show, the items the player
// owns, the server's clock and the one-key run under way.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/data/Value.h"
#include "view/scene/feeder/BranchQuest.h"

namespace feeder {

struct OneKeyRun {
  int zid = 0;
  bool isLegend = false;
};

struct MoveBoxData {
  // Takes what the answer has of the list, the privilege flag, the owned items and the clock, and splits the list.
  void update(const Value& content);
  // The count owned of an item; none when the holder has no entry for it.
  std::optional<int> owned(int itemId) const;

  Value list = Value::list();
  int tequan = 0;
  Value user_matter;
  // Empty (null) when the last list was missing or empty.
  std::optional<QuestList> normalList, legendList, oneKeyNormal, oneKeyLegend;
  bool isSpecialOpen = false;
  std::optional<OneKeyRun> oneKeyZhixianInfo;
  int autoLeftTime = 0;
  int64_t nowTime = 0;

 private:
  void split();
};

}  // namespace feeder
