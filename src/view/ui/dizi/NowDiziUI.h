// The disciple screen: a frame with the role, training and line-up tabs. Closing it drops the disciple cache.
#pragma once

#include "view/game/systemJump/InfoSystemJump.h"
#include "view/ui/BasicUI.h"

class RTabListPanel;

class NowDiziUI : public BasicUI {
 public:
  static constexpr int kRoleFeature = 1001;
  static constexpr int kTrainFeature = 1023;
  static constexpr int kRecruitFeature = 1401;

  // Opens the skill advice in such a way that closing it brings this screen back.
  static inline Port<void()> openSkillAdvice;

  static NowDiziUI& getInstance() { return singleton<NowDiziUI>(); }
  void dispose() override;

  const Ref<CBigImages>& bigImages() const { return sheet_; }

  Ref<InfoSystemJump> infoJump;  // The jump that opened the screen, if one did.

 protected:
  void onShow(const Value& data) override;
  void btnCloseClickHandler() override;

 private:
  void build();
  void registerGuideTargets();
  void switchTab(const std::string& type);

  Ref<RTabListPanel> tabs_;
  Ref<RSprite> page_;
};
