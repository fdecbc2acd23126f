// The shop that sells heroes and experience items for hero souls.
#pragma once

#include <optional>

#include "view/ui/BasicUI.h"
#include "view/ui/heroSoulEx/SoulOffer.h"

class ListItem;
template <class Cell>
class RPageMovePanel;

class HeroSoulExchageUI : public BasicUI {
 public:
  static HeroSoulExchageUI& getInstance() { return singleton<HeroSoulExchageUI>(); }

  void showComplete() override;
  void dispose() override;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void addBalances();
  void requestOffers();
  void fillList();

  // Unset until the reply has come; empty when the shop has nothing to sell.
  std::optional<std::vector<SoulOffer>> offers_;
  SoulOffer::Kind shownKind_ = SoulOffer::kHero;
  // Set by showComplete() and cleared by dispose().
  bool revealed_ = false;
  // Null before build() and after dispose(), so use it only once offers_ is set.
  Ref<RPageMovePanel<ListItem>> list_;
};
