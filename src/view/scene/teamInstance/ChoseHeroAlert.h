// Chooses which disciple of the line-up fights in team battles: one card for each line-up place, the lowest place
// chosen first, and a confirm button that hands the chosen disciple's id on.
#pragma once

#include <array>
#include <functional>

#include "ui/base/RSprite.h"

class PAlertPanel;
class Value;

namespace teamInstance {

class ItemHero;

class ChoseHeroAlert : public RSprite {
 public:
  static constexpr char kType[] = "TeamInstanceChoseHeros";
  using OkHandler = std::function<void(int diziId)>;

  // Queues itself at once with the "info" list of the line-up's disciples.
  ChoseHeroAlert(const Value& disciples, OkHandler onOk);

 private:
  void select(ItemHero& card);
  void confirm();

  OkHandler onOk_;
  std::array<Ref<ItemHero>, 3> cards_;
  Weak<PAlertPanel> dialog_;
};

}  // namespace teamInstance
