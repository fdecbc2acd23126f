// The content of the boss guide: the first kill beside two tabs of winning battles.
#pragma once

#include "model/story/InfoGongluePanel.h"
#include "ui/base/RSprite.h"

class BossGoneluePanel : public RSprite {
 public:
  static constexpr Size kSize{912, 532};

  BossGoneluePanel(Ref<CBigImages> sheet, InfoGongluePanel info);

 private:
  void addFirstKill(const InfoGonglueBattle& battle);
  void showRows(const std::vector<InfoGonglueBattle>& battles);

  Ref<CBigImages> sheet_;
  InfoGongluePanel info_;
  Ref<RSprite> rows_;
};
