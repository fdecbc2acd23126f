/*
 * Decides after each gesture whether a walk may restart, by comparing the player's holdings and
 * state with the copies kept from the last version change, and carries the random engine across as
 * text.
 */
#include "drive/Restarts.h"

#include <sstream>

#include "standin/Drops.h"
#include "standin/Standin.h"

namespace drive {

std::string engineText(const std::mt19937_64& engine) {
  std::ostringstream out;
  out << engine;
  return out.str();
}

std::mt19937_64 engineFrom(const std::string& text) {
  std::mt19937_64 engine;
  std::istringstream in(text);
  in >> engine;
  return engine;
}

bool lostAnEntry(const Value& before, const Value& after) {
  // A plain value has no entries to lose, so a changed number or text does not count.
  if (!before.isContainer()) return false;
  if (!after.isContainer() || after.size() < before.size()) return true;
  for (const auto& [key, value] : before.entries()) {
    if (!after.has(key) || lostAnEntry(value, after[key])) return true;
  }
  return false;
}

RestartPoints::RestartPoints(const standin::Standin& standin, int spacing)
    : standin_(standin),
      spacing_(spacing),
      version_(standin.currentPlayer().version()),
      state_(standin.currentPlayer().state()),
      held_(standin::drops::holdings(standin.currentPlayer())) {}

bool RestartPoints::due() {
  ++since_;
  const standin::Player& player = standin_.currentPlayer();
  if (player.version() == version_) return false;
  const bool moved = standin::drops::holdings(player) != held_ || lostAnEntry(state_, player.state());
  // The copies move on even when the answer is false, so a move that comes too early is dropped,
  // not postponed: with a spacing of 5, one at gesture 3 never triggers a restart later.
  version_ = player.version();
  state_ = player.state();
  held_ = standin::drops::holdings(player);
  if (!moved || since_ < spacing_) return false;
  since_ = 0;
  return true;
}

}  // namespace drive
