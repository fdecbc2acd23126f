// The gold heroes ticked for a star rise, and the request that spends them.
#pragma once

#include "platform/base/Object.h"

struct InfoDiziNpc;

// Raises Events::kChange after each tick.
class QixiaListController : public Object {
 public:
  // How many gold heroes his next star costs.
  static int neededFor(const InfoDiziNpc& hero);

  explicit QixiaListController(int needed) : needed_(needed) {}

  int needed() const { return needed_; }
  bool isComplete() const { return std::ssize(ticked_) >= needed_; }
  void setSelect(int npcID, bool ticked);

  // Asks the player, and spends them on the disciple shown. It needs neither the dialog nor this object after the call.
  void diziMove() const;

 private:
  const int needed_;
  std::vector<int> ticked_;  // In the order of ticking.
};
