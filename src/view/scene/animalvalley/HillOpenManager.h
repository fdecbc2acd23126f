// Remembers, per player and for as long as the client runs, the newest hill that the valley showed, so that a hill
// opened since is marked on the next visit.
#pragma once

#include <map>

class HillOpenManager {
 public:
  static HillOpenManager& getInstance();

  // For the player logged in now; 0 when nothing is stored.
  int maxHillIndex() const;
  void setMaxHillIndex(int index);

 private:
  std::map<int, int> byPlayer_;
};
