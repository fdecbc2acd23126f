// The card of a stage's enemy: head, level, name, attributes and skills.
#pragma once

#include "ui/base/RSprite.h"

struct NPCTb;

class NpcInfoPanel : public RSprite {
 public:
  static constexpr int kWidth = 605;
  static constexpr int kHeight = 410;

  NpcInfoPanel(CBigImages& sheet, const NPCTb& enemy);

 private:
  void addPortrait(const NPCTb& enemy);
  void addAttributes(CBigImages& sheet, const NPCTb& enemy);
  void addSkills(CBigImages& sheet, const NPCTb& enemy);
};
