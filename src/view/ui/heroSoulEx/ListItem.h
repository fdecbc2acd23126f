// One row of the hero-soul shop.
#pragma once

#include "ui/list/BasicPageRender.h"
#include "view/ui/heroSoulEx/SoulOffer.h"

class ListItem : public BasicPageRender<SoulOffer> {
 public:
  ListItem(Ref<CBigImages> sheet, std::function<void(const SoulOffer&)> onBuy)
      : sheet_(std::move(sheet)), onBuy_(std::move(onBuy)) {}

 protected:
  void render() override;

 private:
  void showHero();
  void showItem();
  // Both kinds share this; the name's colour comes from quality.
  void addNameAndPrice(const std::string& name, int quality);
  void addBuyButton();

  Ref<CBigImages> sheet_;
  // Gets the row's offer by reference, so a callback that needs it later must copy it.
  std::function<void(const SoulOffer&)> onBuy_;
};
