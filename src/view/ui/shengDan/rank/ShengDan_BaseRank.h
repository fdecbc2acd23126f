// The Christmas rankings' windows, the running one and the last finished one: the leading players with their
// awards, the player's own strip with its claim, and a switch to the other ranking.
#pragma once

#include "platform/data/Value.h"
#include "view/ui/shengDan/ShengDanBase.h"

class ShengDan_BaseRank : public ShengDanBase {
 public:
  // "allRank" for the running ranking, "pastRank" for the last finished one.
  static Ref<ShengDan_BaseRank> create(const std::string& kind);

  ShengDan_BaseRank() : ShengDanBase(true) {}
  virtual void updata(const Value& content) {}
  virtual void updatastatus(int status) {}
};
