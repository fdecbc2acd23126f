// The icon of a skill record, with the skill tooltip.
#pragma once

#include "ui/icon/ItemSkillBox.h"

struct SkillTb;

class ItemSkillTbBox : public ItemSkillBox {
 public:
  explicit ItemSkillTbBox(Ref<SkillTb> record = nullptr, double x = 0, double y = 0, int bigType = 1,
                          bool showBg = true, Action onLoaded = {}, int quality = 0);

  // None empties the icon and leaves the quality background.
  virtual void updateTb(Ref<SkillTb> record);
  const Ref<SkillTb>& skillTb() const { return record_; }
  void openTips();

 private:
  Ref<SkillTb> record_;
};
