// A saved set in the editor's list: its skills with their marks and chain arrows, its name, the comprehension it
// needs, and a button that applies it to a disciple. A tap elsewhere on the card loads it into the slots.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/skillTuiJian/SavedSkillSets.h"

class GridBitmapShape;
struct SkillTb;

class SkillCombinationItem : public RSprite {
 public:
  static constexpr double kPitch = 155;

  explicit SkillCombinationItem(Ref<InfoSkillSet> set);

  void select(bool on);
  const Ref<InfoSkillSet>& data() const { return data_; }
  std::vector<Ref<SkillTb>> records() const;

 private:
  Ref<InfoSkillSet> data_;
  Ref<DisplayObject> normal_;
  Ref<DisplayObject> selected_;
};
