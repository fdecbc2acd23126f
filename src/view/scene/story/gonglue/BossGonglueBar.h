// One row of the boss guide: who won and when, with a button to watch it.
#pragma once

#include "model/story/InfoGonglueBattle.h"
#include "ui/base/RSprite.h"

class BossGonglueBar : public RSprite {
 public:
  static constexpr uint32_t kNameColor = 0xFF6204;
  static constexpr uint32_t kTimeColor = 0x00538D;

  // Plays another player's battle, which gives no award and leads back to the story line.
  static void replay(int64_t reportId);

  // Null makes an empty row.
  BossGonglueBar(CBigImages& sheet, const InfoGonglueBattle* battle);
};
