// A skill that a celebrity teaches, as a small book on the celebrity's card. A book that can be learnt now shakes now
// and then; a tap opens the skill's tooltip.
#pragma once

#include "model/celebrity/InfoMingrenTeacher.h"
#include "ui/base/RSprite.h"

class CTextureAtlas;

class Celebrity_Skill_Book : public RSprite {
 public:
  static constexpr int kShakeEvery = 2;  // Ticks of the interval.

  explicit Celebrity_Skill_Book(bool mouse = true, bool addEvent = true);

  void initPanel(Ref<InfoMingrenSkill> skill, int relation, Ref<CTextureAtlas> atlas, Ref<InfoMingrenTeacher> teacher);
  void changeSkillStatus(int colors);
  void dispose() override;

  bool nudging() const { return nudge_.active(); }
  const std::string& picture() const { return picture_; }

 private:
  void show(const std::string& region);
  void shake();
  void study();

  Ref<InfoMingrenSkill> skill_;
  Ref<InfoMingrenTeacher> teacher_;
  int relation_ = 0;
  Ref<Bitmap> image_;
  std::string picture_;
  UniqueHandle nudge_;
  UniqueHandle jolts_;
  int ticks_ = 0;
};
