// The heroes of a continuous recruit, of which the player ticks those to keep.
#pragma once

#include "model/recruit/RecruitedHero.h"
#include "ui/base/RSprite.h"
#include "view/scene/recruit/NowRecruitAction.h"

class ContinueListPanel;

class ContinueRecruitPanel : public RSprite {
 public:
  static constexpr const char* kName = NowRecruitAction::PANEL_CONTINUE;

  explicit ContinueRecruitPanel(const std::vector<RecruitedHero>& heroes);

 private:
  void assign();

  Ref<ContinueListPanel> grid_;
};
