// A new hero's name, ordinary traits and special trait on a sheet of paper, for the hall and for the disciple card.
#pragma once

#include "model/recruit/RecruitedHero.h"
#include "ui/base/RSprite.h"

class HeroProfile : public RSprite {
 public:
  static constexpr double kWidth = 600;

  struct Look {
    Ref<CBigImages> sheet;
    std::string regionPrefix;
    std::string background;
    Size list;  // The window on the ordinary traits.
  };

  HeroProfile(const Look& look, const RecruitedHero& hero);

  // Plain text.
  void addName(const std::string& name, int quality);
  // The traits and then the name, for a caller that reveals them one by one.
  const std::vector<Ref<DisplayObject>>& details() const { return details_; }

 private:
  void addTraits(const Look& look, const std::vector<int>& traits);
  void addSpecialTrait(int buffId);

  std::vector<Ref<DisplayObject>> details_;
};
