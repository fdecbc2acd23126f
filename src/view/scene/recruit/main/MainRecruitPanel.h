// The hall's home page: a carousel of the four grades, and all that the player can do with the chosen one.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/recruit/NowRecruitAction.h"

class ComLeaveCanGet;
class ComOwnXiahun;
class MainBot;
class MainLF;
class MainTop;
struct NowRecruitBasicInfo;

class MainRecruitPanel : public RSprite {
 public:
  static constexpr const char* kName = NowRecruitAction::PANEL_MAIN;

  explicit MainRecruitPanel(Ref<NowRecruitBasicInfo> state);

 private:
  void addClouds();
  void addBottomShade();
  void select(int grade);

  Ref<NowRecruitBasicInfo> state_;
  Ref<MainTop> top_;
  Ref<MainLF> column_;
  Ref<ComLeaveCanGet> pity_;
  Ref<ComOwnXiahun> souls_;
  Ref<MainBot> bar_;
};
