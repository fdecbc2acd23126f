// One recommended set of the skill advice: its skills with the chain grades between them, the advice, and a button
// that applies the set to a disciple once every skill of it is owned.
#pragma once

#include <vector>

#include "model/tb/skill/SkillGuideTb.h"
#include "ui/base/RSprite.h"

class PBmpButton;
class SkillTuiItem;

class SkillGuideBar : public RSprite {
 public:
  static constexpr double kPitch = 125;

  SkillGuideBar(Ref<SkillGuideTb> row, int position);

  // Blinks the marks of the skills not owned; true when all are owned.
  bool checkOwned();
  const std::vector<Ref<SkillTuiItem>>& items() const { return items_; }

 private:
  void use();

  Ref<SkillGuideTb> row_;
  std::vector<Ref<SkillTuiItem>> items_;
  Ref<PBmpButton> use_;
};
