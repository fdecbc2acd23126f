// The bag's item tooltip: the usual rows with the expiry, then a count chooser and the buttons that fit the item.
#pragma once

#include <vector>

#include "ui/tips/actions/TipsBtnPanel.h"
#include "ui/tips/item/TipsMatterTaozhuang.h"
#include "view/ui/bag/PackItemActions.h"

class TipsBgContainer;
class TipsDeadline;
class TipsElementsContainer;
class TipsUseNumPanel;

class TipsPack : public TipsMatterTaozhuang {
 public:
  explicit TipsPack(Ref<PackItemActions> actions);

  void dispose() override;
  void showItem(Ref<InfoPackItem> item);
  // What of the bag the tip is not to cover where the screen leaves it room elsewhere: the gold and silver figures.
  void keepClearOf(std::vector<Weak<DisplayObject>> objects) { keptClear_ = std::move(objects); }

 private:
  void prepareShow() override;
  void prepareHide() override;
  // At the pointer, as every tip, also as it turns to its suit; then, where it lies over what is kept clear, below
  // that or else beside it.
  void initRotatePosition() override;
  // The tutorial's step in the bag is to use the item: its arrow goes on from the cell to the Use of this tip.
  void offerGuide();
  void offerActions(bool expired);
  // The action gets the chooser's count, or 1 in the main row.
  void offer(TipsBtnPanel::Type type, bool inChooser, std::function<void(int count)> action);
  void layOut();

  const Ref<PackItemActions> actions_;
  Ref<InfoPackItem> item_;
  Ref<TipsBgContainer> background_;
  Ref<TipsDeadline> deadline_;
  Ref<TipsElementsContainer> workArea_;
  Ref<TipsUseNumPanel> chooser_;
  Ref<TipsBtnPanel> row_;
  Ref<RButton> guidedUse_;
  std::vector<Weak<DisplayObject>> keptClear_;
};
