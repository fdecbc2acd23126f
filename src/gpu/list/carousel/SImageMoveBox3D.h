// A carousel on an ellipse round its origin. The selected item turns to the front by the shortest way.
#pragma once

#include "gpu/list/carousel/SBasicImageBox3D.h"

class SImageMoveBox3D : public Sprite {
 public:
  using Item = SBasicImageBox3D;

  // `onSelected` gets the record's index at once, before the turn.
  explicit SImageMoveBox3D(ItemClass<Item> itemClass, int rx = 300, int ry = 60,
                           std::function<void(int)> onSelected = {});
  void dispose() override;

  const RecordList& dataList() const { return records_; }
  // The first record starts at the front, and none is selected.
  void setDataList(RecordList records);
  // The index last asked for.
  int selectIndex() const { return askedIndex_; }
  void setSelectIndex(int index);
  const Ref<Item>& currItem() const { return current_; }

 protected:
  virtual void onItemSelected(Item& item);
  // Selects the item that is nearest to the front.
  void validatePos();

 private:
  void turnBy(double radians);

  ItemClass<Item> itemClass_;
  int rx_;
  int ry_;
  std::function<void(int)> onSelected_;
  RecordList records_;
  std::vector<Ref<Item>> items_;
  Ref<Item> current_;
  int askedIndex_ = 0;
  UniqueHandle turn_;
};
