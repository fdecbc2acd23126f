// How a reward is shown and credited. RGetDropItem makes it from a drop record.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Ref.h"

struct MatterTb;
struct NPCTb;
struct OtherResourceTb;
struct SkillTb;

struct DropItem : RefCounted {
  // Adds the count to the player's balance; false when the reward is none of the balances. Where the balance stops
  // at a cap (action points), `num` becomes what it took, and `asked` keeps the count that the reward held.
  bool credit();

  // Whether a cap kept the balance from taking the whole count.
  bool cut() const { return asked > num; }

  std::string text;  // The name with the count.
  std::string icon;
  int64_t num = 0;
  int64_t asked = 0;
  std::string type;  // The drop's type word, or the player model's key of a balance.
  std::string name;
  int colors = 1;  // The quality of the record below; 1 for a player resource.

  // At most one of these.
  Ref<MatterTb> matterTb;
  Ref<SkillTb> skillTb;
  Ref<NPCTb> npcTb;
  Ref<OtherResourceTb> otherResourceTb;
};
