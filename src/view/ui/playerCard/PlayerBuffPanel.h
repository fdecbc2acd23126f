// The info card's right column: the disciple's special trait and buffs with their texts, in a list that scrolls.
#pragma once

#include "ui/base/RSprite.h"

class PScroll;
struct InfoDiziNpc;

class PlayerBuffPanel : public RSprite {
 public:
  explicit PlayerBuffPanel(Ref<CBigImages> sheet);

  void update(const InfoDiziNpc& info);

 private:
  // Gives the entry's lower edge.
  double addEntry(int buffId, double y);

  Ref<CBigImages> sheet_;
  Ref<RSprite> entries_;
  Ref<PScroll> scroll_;
};
