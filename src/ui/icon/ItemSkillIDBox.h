// The icon of a skill by its id. An id without a row leaves the box empty.
#pragma once

#include "ui/icon/ItemSkillTbBox.h"

class ItemSkillIDBox : public ItemSkillTbBox {
 public:
  explicit ItemSkillIDBox(int skillId, double x = 0, double y = 0, int bigType = 1, bool showBg = true,
                          int quality = 0);

  void updateID(int skillId);
  int skillID() const { return skillId_; }
  // The record's `system_skill_id`; 0 without a record.
  int id() const;

 private:
  int skillId_ = 0;
};
