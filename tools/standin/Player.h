// What the stand-in remembers of one player: a loose tree, addressed by paths such as "user_info.silver".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/Value.h"

namespace standin {

// The member at a dotted path; undefined when there is none.
Value valueAt(const Value& root, std::string_view path);
// `over` laid on `base`: objects key by key, anything else replaced.
Value merged(Value base, const Value& over);
// The experience that a level asks, as the sample's level table writes it (sample/world/tables/player.txt): ten times
// its square.
double levelNeeds(int level);

class Player {
 public:
  Player(std::string name, Value state);

  const std::string& name() const { return name_; }  // "new" or "veteran".
  int id() const { return get("user_info.id").toInt(); }
  const Value& state() const { return state_; }
  // Names the state as it stands: a change gives a number never given before, and a copy keeps its own, so an unchanged
  // number means an unchanged state.
  std::uint64_t version() const { return version_; }

  Value get(std::string_view path) const { return valueAt(state_, path); }
  void set(std::string_view path, Value value);
  void erase(std::string_view path);
  void append(std::string_view path, Value value);
  // Gives the new number. One that was kept as text stays text. Experience gained where the level waits for the
  // player's request stops at twice what the level asks, as the client keeps it and tells the player: the rest is
  // lost, so that the bar, the next login and the level-up agree with the server.
  double add(std::string_view path, double change);
  // The path of the first member of a list whose `key` reads as `value`; empty when there is none.
  std::string find(std::string_view listPath, std::string_view key, const Value& value) const;

 private:
  std::string name_;
  Value state_;
  std::uint64_t version_;
};

}  // namespace standin
