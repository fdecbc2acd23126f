// The hero of a single recruit, revealed piece by piece, whom the player sends to the front hill or the back hill.
#pragma once

#include "model/recruit/RecruitedHero.h"
#include "ui/base/RSprite.h"
#include "view/scene/recruit/NowRecruitAction.h"

struct NPCTb;

class NowRecruitMsgPanel : public RSprite {
 public:
  static constexpr const char* kName = NowRecruitAction::PANEL_MSG;

  NowRecruitMsgPanel(const RecruitedHero& hero, int grade);

 private:
  void addPortrait(Point corner, const NPCTb& npc);
  void addHillButtons();
  // Fades the object in after those that were given before it.
  void revealNext(const Ref<DisplayObject>& object);

  Duration nextReveal_{};
};
