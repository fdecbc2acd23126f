// One of the player's own disciples, as the rescue lists offer it.
#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct NPCTb;

namespace rescuegirls {

struct VoNpc : RefCounted {
  explicit VoNpc(const Value& data = {}) { update(data); }
  void update(const Value& data);
  void updateNpcTb(int sysNpcId);

  std::string busts() const;
  std::string iconURL() const;

  int user_npc_id = 0;
  int system_npc_id = 0;
  int rate = 0;  // Stars.
  int level = 0;
  std::string user_npc_name;
  int power = 0;
  int colors = 0;
  Ref<NPCTb> npcTb;
  int icon_id = 0;
  int upPos = 0;  // 1 while the edited fighter stands on it.
};

}  // namespace rescuegirls
