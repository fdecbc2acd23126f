// The three opponents of the arena, from which the player starts a challenge.
#pragma once

#include <array>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class ItemHeroInfo;

namespace arena {

class NpcList : public RSprite {
 public:
  static constexpr char kMatch[] = "ChampionService.championMatch";

  NpcList();

  // Up to three opponents; a null or empty list changes nothing.
  void update(const Value& list);

  const Ref<ItemHeroInfo>& card(int i) const { return cards_[i]; }

 private:
  static void challenge(const Value& entry);

  std::array<Ref<ItemHeroInfo>, 3> cards_;
};

}  // namespace arena
