// Remembers the right guesses of the formation discovery, in one file for each player and server.
#pragma once

#include <map>

#include "view/scene/formation/model/DiziData.h"

struct FormationTb;

// A disciple on a slot of the discovery.
struct DiscoveryGuess {
  int sys_npc_id = 0;
  int npc_id = 0;
  int npc_color = 0;
  std::string npc_name;
  int npc_level = 0;
};

class CacheDataManger {
 public:
  static CacheDataManger& getInstance() { return singleton<CacheDataManger>(); }

  // Reads the player's file, in place of all that is held.
  void parseCacheData();
  // Writes the file that was read.
  void saveHash() const;
  void dispose() { *this = {}; }

  // A guess is dirty while its disciple cannot be used.
  void updateCache(const DiziDataList& usable);
  void updateItemData(int discipleId, bool dirty);

  // Replaces the formation's guesses by the right ones of this try. Gives how many slots hold a kind that it asks for.
  int recordTry(const FormationTb& formation, const std::vector<DiscoveryGuess>& slots);
  // Without the dirty ones.
  std::vector<DiscoveryGuess> guessesFor(int formationId) const;

 private:
  struct Entry {
    bool dirty = false;
    int fid = 0;
    int npc_pos = 0;
    DiscoveryGuess guess;
  };

  std::string fileName_;
  std::map<std::string, Entry> zhenxingHash_;  // By "formation_position".
};
