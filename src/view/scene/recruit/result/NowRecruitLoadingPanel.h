// The two seconds of searching between a single recruit and its hero.
#pragma once

#include "model/recruit/RecruitedHero.h"
#include "ui/base/RSprite.h"
#include "view/scene/recruit/NowRecruitAction.h"

class NowRecruitLoadingPanel : public RSprite {
 public:
  static constexpr const char* kName = NowRecruitAction::PANEL_LOADING;

  NowRecruitLoadingPanel(const RecruitedHero& hero, int grade);
};
