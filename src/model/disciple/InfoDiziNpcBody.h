// What one disciple carries: gear, skills and an inner art.
#pragma once

#include <vector>

#include "model/disciple/InfoDiziEquip.h"
#include "model/disciple/InfoDiziSkill.h"
#include "model/disciple/InfoDiziXinfa.h"

struct InfoDiziNpcBody : RefCounted {
  explicit InfoDiziNpcBody(const Value& data) { update(data); }

  // A missing or empty object changes nothing.
  void update(const Value& data);

  // Kind 0 gives all worn items, wherever they are.
  std::vector<Ref<InfoDiziEquip>> getEquipListArray(int kind = 0, int position = 1) const;
  std::vector<Ref<InfoDiziSkill>> getSkillListArray(int position = 1) const;

  // Each returns what left the body, or none. The caller sets the positions of what comes and what goes.
  Ref<InfoDiziEquip> installEquip(int position, const Ref<InfoDiziEquip>& item);
  Ref<InfoDiziEquip> uninstallEquip(int itemId);
  Ref<InfoDiziSkill> installSkill(int position, const Ref<InfoDiziSkill>& skill);
  Ref<InfoDiziSkill> uninstallSkill(int skillId);

  std::vector<Ref<InfoDiziEquip>> equipList;
  std::vector<Ref<InfoDiziSkill>> skillList;
  Ref<InfoDiziXinfa> xinfa;
};
