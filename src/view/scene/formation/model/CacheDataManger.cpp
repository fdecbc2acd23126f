/*
 * Remembers which disciples were guessed right for unopened formations, so that the player needn't
 * find them again. Entries are keyed by formation and position, as in "12_3" for position 3 of
 * formation 12. `parseCacheData` loads them from a file of the current server and player, and must
 * run before `saveHash` can write. `recordTry` replaces a formation's entries after a try, and
 * `guessesFor` returns those whose disciple isn't marked dirty.
 */
#include "view/scene/formation/model/CacheDataManger.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/storage/UserFile.h"
#include "model/UserDataManager.h"
#include "model/tb/formation/FormationTb.h"
#include "platform/data/Strings.h"

void CacheDataManger::parseCacheData() {
  fileName_ = concat("formation_discovery", ConfigManager::Login_server_id, playerId(), ".tttmp");
  // Emptied first, so entries of a player loaded earlier don't mix with this one's.
  zhenxingHash_.clear();
  for (const auto& [key, stored] : UserFile::getFile(fileName_)["hash"].entries()) {
    zhenxingHash_[key] = {stored["dirty"].toBool(),
                          stored["fid"].toInt(),
                          stored["npc_pos"].toInt(),
                          {stored["sys_npc_id"].toInt(), stored["npc_id"].toInt(), stored["npc_color"].toInt(),
                           stored["npc_name"].toString(), stored["npc_level"].toInt()}};
  }
}

void CacheDataManger::saveHash() const {
  // No name means that `parseCacheData` hasn't run, so there is no file to write to.
  if (fileName_.empty()) return;
  Value hash = Value::object();
  for (const auto& [key, entry] : zhenxingHash_) {
    const DiscoveryGuess& guess = entry.guess;
    hash.set(key, Value::object({{"dirty", entry.dirty},
                                 {"fid", entry.fid},
                                 {"npc_pos", entry.npc_pos},
                                 {"sys_npc_id", guess.sys_npc_id},
                                 {"npc_id", guess.npc_id},
                                 {"npc_color", guess.npc_color},
                                 {"npc_name", guess.npc_name},
                                 {"npc_level", guess.npc_level}}));
  }
  UserFile::saveFile(Value::object({{"hash", hash}}), fileName_);
}

// A dirty entry is kept, not erased: if its disciple is in a later `usable` list, the mark is
// lifted and the guess is offered again.
void CacheDataManger::updateCache(const DiziDataList& usable) {
  for (auto& [key, entry] : zhenxingHash_) {
    entry.dirty = std::ranges::none_of(usable, [id = entry.guess.npc_id](const auto& each) { return each->id == id; });
  }
}

void CacheDataManger::updateItemData(int discipleId, bool dirty) {
  for (auto& [key, entry] : zhenxingHash_) {
    if (entry.guess.npc_id == discipleId) entry.dirty = dirty;
  }
}

// The slot order doesn't matter, as each position is compared with every slot. If positions ask
// for heroes 31, 45 and 52 and the slots hold 45, 60 and 31, positions 1 and 2 are recorded and 2
// is returned. This changes memory only; `saveHash` writes the file.
int CacheDataManger::recordTry(const FormationTb& formation, const std::vector<DiscoveryGuess>& slots) {
  int matches = 0;
  for (int position = 0; const FormationTb::Position& asked : formation.positions) {
    const std::string key = concat(formation.id, "_", ++position);
    // Each position is cleared before it is compared, so a guess that was right earlier but is
    // absent from this try is forgotten.
    zhenxingHash_.erase(key);
    for (const DiscoveryGuess& guess : slots) {
      // Empty slots carry no hero, and a position asking for none must not match them, hence the
      // check on `asked.npc`.
      if (asked.npc <= 0 || guess.sys_npc_id != asked.npc) continue;
      zhenxingHash_[key] = {false, formation.id, position, guess};
      ++matches;
    }
  }
  return matches;
}

std::vector<DiscoveryGuess> CacheDataManger::guessesFor(int formationId) const {
  std::vector<DiscoveryGuess> guesses;
  for (const auto& [key, entry] : zhenxingHash_) {
    if (entry.fid == formationId && !entry.dirty) guesses.push_back(entry.guess);
  }
  return guesses;
}
