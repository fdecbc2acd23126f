// The alliance's stock: a card for each item, with the toggle that opens or closes it for sale in the shop and the
// cooldown before it may be switched again.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/ui/alliance/allianceInfo/IAllianceTab.h"

class ItemStock;
template <class Cell>
class RPageMovePanel;

class PanelStock : public RSprite, public IAllianceTab {
 public:
  // The figures of the last stock answer, which every card shows.
  static inline int honorNum = 0;
  static inline int silverNum = 0;
  static inline int shop_level = 0;
  static inline int day_honor = 0;

  explicit PanelStock(Ref<CBigImages> sheet);

  void BindData(const Value& content) override;
  void dispose() override { RSprite::dispose(); }

  // The cards of a stock answer: its items, then empty ones up to three.
  static std::vector<Value> cards(const Value& items);

 private:
  void change(int id, int status, Weak<ItemStock> card);

  Ref<CBigImages> sheet_;
  Ref<RPageMovePanel<ItemStock>> list_;
};
