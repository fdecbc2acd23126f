// One piece of equipment, worn by a disciple or lying free.
#pragma once

#include "model/tb/item/MatterTb.h"

class InfoDiziEquip : public RefCounted {
 public:
  explicit InfoDiziEquip(const Value& data) { update(data); }

  void update(const Value& data);

  // The slot on the disciple, 0 while it lies free. It decides whether the item's special effect is active.
  int position() const { return position_; }
  void setPosition(int slot);

  int id = 0;  // The instance; requests call it "user_matter_id".
  int sysMatterID = 0;
  int matterType = 0;
  int colors = 0;
  int duan = 0;
  int hp = 0, attack = 0, defense = 0, shenfa = 0, bone = 0, inForce = 0;
  int refineID = 0;
  int addAttack = 0;
  int suffix = 0;
  int need_user_npc_level = 0;
  Ref<MatterTb> matterTb;  // Holds the gems, refine step and washes. Blank, never none, for an unknown item.

 private:
  int position_ = 0;
};
