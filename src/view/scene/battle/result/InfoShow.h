// One side's statistics: its totals, its heads and the selected fighter's figures. Each of the two blocks compares its
// fighter with the one selected in the other, and hears of a change through the scene.
#pragma once

#include "ui/base/RSprite.h"

class NowPKBattleScene;
class NpcInfoShow;

class InfoShow : public RSprite {
 public:
  // Raised on the scene, with the fighter's id.
  static constexpr DataEventType<int> EVENT_NPC_SELECT_LEFT{"infoShow_npcid_select_left"};
  static constexpr DataEventType<int> EVENT_NPC_SELECT_RIGHT{"infoShow_npcid_select_right"};

  // The scene's report must have statistics.
  InfoShow(NowPKBattleScene& scene, bool isLeft);
  ~InfoShow() override;

 private:
  void compare(int npcId, int opponentId);

  Ref<NpcInfoShow> figures_;
  int npcId_ = 0;
  int opponentId_ = 0;
};
