/*
 * Fills a guard from one entry of the agency's answer, then joins him to the row of his fighter.
 */
#include "view/scene/biaoju/InfoBiaojuNpc.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"

InfoBiaojuNpc::InfoBiaojuNpc(const Value& entry) {
  copyColumns(entry, CopyRule::Present,
              {{"id", id},
               {"fight_npc", fight_npc},
               {"figure", figure},
               {"name", name},
               {"min_level", min_level},
               {"max_level", max_level},
               {"color", color},
               {"cost_social_exp", cost_social_exp},
               {"cost_gold", cost_gold},
               {"battle", battle}});
  // Comes after the columns, since the lookup key is the fight_npc they fill.
  npcTb = getTb<NPCTb>(fight_npc);
}
