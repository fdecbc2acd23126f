// One of the three slots of the saved-set editor: the skill it holds, or a plus; a tap makes it the slot to fill.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"
#include "view/ui/skillTuiJian/SavedSkillSets.h"

class ItemSkillTbBox;
struct SkillTb;

class SkillSelectPanel : public RSprite {
 public:
  SkillSelectPanel();

  void initPanel(const Ref<CBigImages>& sheet, std::function<void(SkillSelectPanel&)> onTap);
  // Null and null empty the slot.
  void update(Ref<InfoSetSkill> skill, Ref<SkillTb> record);
  void select(bool on);

  const Ref<InfoSetSkill>& data() const { return data_; }
  const Ref<SkillTb>& record() const { return record_; }
  bool selected() const;

 private:
  Ref<InfoSetSkill> data_;
  Ref<SkillTb> record_;
  Ref<DisplayObject> plus_;
  Ref<ItemSkillTbBox> icon_;
  Ref<DisplayObject> frame_;
};
