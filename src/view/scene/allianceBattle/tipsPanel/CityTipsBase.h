// What the four city tips share: the dark frame, the close button and the information block. A tip is made once and
// kept: hiding it disposes it, which leaves it whole, and `dispose2` releases it when the battle ends.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/allianceBattle/tipsPanel/CityTipsInfo.h"

class CBigImages;
class CTips;
class InfoABManager;
class PGrid9Panel;
struct InfoABCity;

class CityTipsBase : public RSprite {
 public:
  static constexpr double kWidth = 330;

  void update(const InfoABCity& city);
  // Hiding keeps the tip for its next showing.
  void dispose() override {}
  void dispose2();

 protected:
  CityTipsBase(CityTipsInfo::Style style, InfoABManager& manager, Ref<CBigImages> sheet);

  // Fills the actions below the block; the frame then fits the content.
  virtual void fill(const InfoABCity& city) = 0;
  // The binding that shows this tip: for the map's tips, the one that the controller keeps.
  virtual Ref<CTips> binding() const;
  // Hides the tip through its binding.
  void hide() const;
  // Where the actions begin.
  static constexpr double kBelowBlock = CityTipsInfo::kHeight + 14;

  InfoABManager& manager_;
  Ref<CBigImages> sheet_;
  Ref<CityTipsInfo> info_;

 private:
  Ref<PGrid9Panel> frame_;
};
