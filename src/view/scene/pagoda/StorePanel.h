// The pagoda's token store: the goods for the two pagoda tokens, three a page, with both balances.
#pragma once

#include "ui/base/RSprite.h"

class CBigImages;
class PAlertPanel;
class StoreItem;
template <class Cell>
class RPageMovePanel;

class StorePanel : public RSprite {
 public:
  static constexpr char SERVICE_GOODS[] = "TowerService.marketPage";

  explicit StorePanel(bool isMouseEvent = true);

  void initPanel(Arg<CBigImages> sheet);
  // The balances follow the player model by themselves.
  void updateTxt() {}
  void dispose() override;

 private:
  Ref<RPageMovePanel<StoreItem>> list_;
  Weak<PAlertPanel> dialog_;
};
