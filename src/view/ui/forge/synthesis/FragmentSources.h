// The two panels that send the player to where fragments drop.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/forge/synthesis/SynthesisKind.h"

// Takes the place of the tab's content when a kind has no blueprint to show.
class NonePanel : public RSprite {
 public:
  NonePanel() : RSprite(true) {}

  void updateType(SynthesisKind kind);
};

// Offers the sources that a product's row names.
class JumpPanel : public RSprite {
 public:
  JumpPanel();

  void updateMatterTb(const MatterTb& product);

 private:
  const bool branchQuestsOpen_;
  Ref<RSprite> buttons_;
};
