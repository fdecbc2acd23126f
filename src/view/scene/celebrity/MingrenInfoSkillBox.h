// The large card of one skill that a celebrity teaches: background by colour, icon, name, a mark once it is learnt and
// a glow while it can be learnt. Built with the city's sheet in the city; without one, in the pavilion, whose sheet
// it then uses and whose detail panel takes its lesson through an event.
#pragma once

#include "model/celebrity/InfoMingrenTeacher.h"
#include "ui/base/RSprite.h"

class CMovieBigImagesTexiao;

class MingrenInfoSkillBox : public RSprite {
 public:
  static constexpr int kGuide = 1018;
  static constexpr int kPressPoint = 101803, kStudyPoint = 101804;
  static constexpr EventType<> MINGREN_SKILL_CHUANSHOU_EVENT{"mingren_skill_chuanshou_event"};

  MingrenInfoSkillBox(Ref<InfoMingrenSkill> skill, int place, Ref<InfoMingrenTeacher> celebrity,
                      Ref<CBigImages> sheet = nullptr);

  void update();
  void updataMC();
  void dispose() override;

  bool hasLearntMark() const { return static_cast<bool>(learnt_); }
  bool glows() const { return static_cast<bool>(glow_); }

  Ref<InfoMingrenSkill> info;

 private:
  Ref<Bitmap> picture(const std::string& city, const std::string& pavilion) const;
  void study();

  int place_;
  Ref<InfoMingrenTeacher> celebrity_;
  Ref<CBigImages> sheet_;
  Ref<RSprite> glowHolder_;
  Ref<CMovieBigImagesTexiao> glow_;
  Ref<Bitmap> learnt_;
  Ref<Bitmap> archived_;
};
