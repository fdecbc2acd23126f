// The wheel bag: the prizes won and not yet taken, in pages of 21. One prize is taken out or sold from its tip; the
// take-all button empties the bag at once, and is greyed while the bag holds nothing to take.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/ui/luckyWheel/ITab.h"

namespace luckyWheel {
class ItemLuckyPacket;
}  // namespace luckyWheel
template <class Cell>
class RPageMovePanel;
class PBmpButton;

class TabPacket : public RSprite, public ITab {
 public:
  static constexpr char kTakeOut[] = "RouletteService.bagTakenOut";
  static constexpr char kSell[] = "RouletteService.sell";

  TabPacket();
  void bindData(const Value& content) override;
  void dispose() override;

  // What a successful take-out of these prizes credits: silver and martial spirit by record, and the lines to float.
  struct Credit {
    int64_t silver = 0;
    int64_t spirit = 0;
    bool items = false;
  };
  static Credit creditOf(const Value& records);

 private:
  void initUI();
  void takeOut(const Value& record);
  void sell(const Value& record);
  void onTakenOut(const Value& content, const Value& record);
  void takenAll();
  static void creditAndTell(const Value& taken);

  Ref<RPageMovePanel<luckyWheel::ItemLuckyPacket>> grid_;
  Ref<PBmpButton> takeAll_;
  Value bound_;
};
