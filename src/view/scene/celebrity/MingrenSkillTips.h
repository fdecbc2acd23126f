// The one tooltip of a celebrity's skill: what it does, what the lesson needs and whether that is met, and one button,
// study while the skill can be learnt or upgrade once it is.
#pragma once

#include <functional>

#include "ui/tips/BasicTips.h"

class RButton;
class TipsBgContainer;
class TipsContainerScalabel;
class TipsElementsContainer;
struct InfoMingrenSkillTips;

class MingrenSkillTips : public BasicTips {
 public:
  static constexpr int kGuide = 1018;
  static constexpr int kStudyPoint = 101804;
  static constexpr int kDescriptionFeature = 1016;
  static constexpr char MINGREN_SKILL_CHUANSHOU_EVENT[] = "mingren_skill_chuanshou_event";

  static MingrenSkillTips& getInstance();
  static bool exists();

  MingrenSkillTips();

  void show(const Ref<InfoMingrenSkillTips>& pair);
  void dispose() override;

  // Which button the last showing offered.
  enum class Button { None, Study, Upgrade };
  Button button() const { return button_; }

  std::function<void()> onBtnChuanshouHandler;
  std::function<void()> onBtnUpgradeHandler;

 protected:
  void prepareHide() override;

 private:
  void centreButtons();

  Ref<TipsBgContainer> body_;
  Ref<TipsContainerScalabel> scroll_;
  Ref<TipsElementsContainer> elements_;
  Ref<TipsElementsContainer> buttonRow_;
  Ref<RButton> study_, upgrade_;
  Button button_ = Button::None;
};
