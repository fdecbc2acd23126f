/*
 * Reads a piece of equipment from a server object and ties it to its item record, whose special
 * effect depends on the slot that the piece sits in.
 */
#include "model/disciple/InfoDiziEquip.h"

void InfoDiziEquip::update(const Value& data) {
  copyColumns(data, CopyRule::Direct,
              {{"id", id},
               {"sys_matter_id", sysMatterID},
               {"matter_type", matterType},
               {"colors", colors},
               {"duan", duan},
               {"hp", hp},
               {"attack", attack},
               {"defense", defense},
               {"shenfa", shenfa},
               {"bone", bone},
               {"in_force", inForce},
               {"refine_id", refineID},
               {"add_attack", addAttack},
               {"suffix", suffix}});
  matterTb = MatterTb::getOrBlank(sysMatterID);
  matterTb->updateEquipment(data);
  need_user_npc_level = matterTb->need_user_npc_level;
  const int slot = data["position"].toInt();
  // A missing or zero slot keeps the old one. The call is needed even then, because `matterTb` was
  // just fetched again and its `specialBuffOpen` must be set to fit.
  setPosition(slot != 0 ? slot : position_);
}

void InfoDiziEquip::setPosition(int slot) {
  position_ = slot;
  matterTb->specialBuffOpen = slot > 0 && slot == matterTb->matter_position;
}
