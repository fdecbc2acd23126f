// The treasure list: two pages of treasure rows, each with five item boxes, a large item box, a name bubble and an
// exchange button. Nothing in the server's interface feeds it yet, so it shows its placeholder rows and asks nothing.
#pragma once

#include "view/ui/BasicUI.h"

class BitmapData;
class ItemTreasure;
template <class Cell>
class RPageMovePanel;

class VoyageTreasureUI : public BasicUI {
 public:
  static constexpr int kPlaceholderRows = 6;

  static VoyageTreasureUI& getInstance() { return singleton<VoyageTreasureUI>(); }

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  const Ref<BitmapData>& itemBMD() const { return itemBMD_; }
  const Ref<RPageMovePanel<ItemTreasure>>& list() const { return list_; }
  void dispose() override;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();

  Ref<BitmapData> itemBMD_;
  Ref<RPageMovePanel<ItemTreasure>> list_;
};
