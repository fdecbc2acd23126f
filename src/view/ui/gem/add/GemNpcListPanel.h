// The disciples outside the line-up, two to a line over the gem window, each with what he wears.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

struct InfoGemNpc;

class GemNpcListPanel : public RSprite {
 public:
  using PickHandler = std::function<void(Ref<InfoGemNpc>)>;

  static void open(PickHandler onPick);
  explicit GemNpcListPanel(PickHandler onPick);

 private:
  void pick(Ref<InfoGemNpc> npc);

  PickHandler onPick_;
};
