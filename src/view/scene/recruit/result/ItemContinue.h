// One hero of a continuous recruit: head, name, traits and a check box.
#pragma once

#include "model/recruit/RecruitedHero.h"
#include "ui/base/RSprite.h"

class SCheckBox;

class ItemContinue : public RSprite {
 public:
  explicit ItemContinue(const RecruitedHero& hero);

  bool isSelected() const;

 private:
  void addTraits(const RecruitedHero& hero);
  void addHead(const RecruitedHero& hero);

  Ref<SCheckBox> box_;
};
