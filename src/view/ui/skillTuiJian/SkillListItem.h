// A skill of the saved-set editor's chooser: icon, name, the comprehension it takes, its energy, its way, and a
// button that puts it into the slot, or takes it out when it is the slot's skill.
#pragma once

#include "ui/list/BasicPageRender.h"
#include "view/ui/skillTuiJian/SavedSkillSets.h"

class SkillListItem : public BasicPageRender<Ref<InfoSetSkill>> {
 public:
  static constexpr Size kCell{420, 130};
  static constexpr int kEnergyPips = 7;

 private:
  void render() override;
};
