// One fight of the player's preliminary round: the turn, the result and the opponent, and the replay where there is
// one. The placeholder 1 draws only a pale background.
#pragma once

#include "platform/data/Value.h"
#include "ui/list/BasicPageRender.h"

class FWQ_War_My_War_Information_Item : public BasicPageRender<Value> {
 public:
  static constexpr Size kSize{650, 83};

  void render() override;
};
