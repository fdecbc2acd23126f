// The detail on the right of the wash tab: the current piece's attributes with their locks, the price, and the button.
#pragma once

#include "model/item/InfoForgeMatter.h"
#include "ui/base/RUIComponent.h"

class CAssetsTFText;
class ItemXilianProperty;

class XilianDetailPanel : public RUIComponent {
 public:
  // `locks` are the numbers of the locked rows, from 1.
  using WashHandler = std::function<void(const Ref<InfoForgeMatter>& item, const std::vector<int>& locks)>;

  explicit XilianDetailPanel(WashHandler onWash);

 private:
  void redraw();
  void toggleLock(int row);
  void showPrice();
  void askToWash();
  std::vector<int> getLockPosition() const;

  const WashHandler onWash_;
  Ref<InfoForgeMatter> item_;
  Ref<TextField> name_;
  Ref<RSprite> list_;
  std::vector<Ref<ItemXilianProperty>> rows_;  // Those with an attribute.
  Ref<CAssetsTFText> cost_;
  Ref<CAssetsTFText> held_;
  Ref<RSprite> bubble_;
};
