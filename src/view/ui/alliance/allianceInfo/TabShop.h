// The shop tab: the shop's goods, the alliance's stock on sale and the war rewards, bought with honour or gold, under
// the member's honour, the alliance's silver, the member's gold and job.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/ui/alliance/allianceInfo/IAllianceTab.h"

class ItemShop;
template <class Cell>
class RPageMovePanel;

struct ShopGoods {
  explicit ShopGoods(const Value& row) : row(row) {}
  bool operator==(const ShopGoods& other) const { return row == other.row; }

  Value row;
};

class TabShop : public RSprite, public IAllianceTab {
 public:
  static constexpr char SERVER_ALLIANCE_STORYBUY[] = "AllianceService.storeBuy";

  explicit TabShop(Ref<CBigImages> sheet);

  void BindData(const Value& content) override;
  void dispose() override;

  // The four lists in the order shown.
  static std::vector<ShopGoods> joined(const Value& content);

 private:
  void buy(int id, const std::string& flag, Weak<ItemShop> cell);

  Ref<CBigImages> sheet_;
  Value content_;
  Ref<RPageMovePanel<ItemShop>> list_;
  Ref<TextField> honor_;
  Ref<TextField> silver_;
  Ref<TextField> job_;
};
