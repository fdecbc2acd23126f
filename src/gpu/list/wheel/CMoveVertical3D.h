// A picker wheel: the selected item stands tilted in the middle, and its neighbours crowd towards the edges.
#pragma once

#include "core/AdaptiveHandler.h"
#include "gpu/list/wheel/CMoveVerticalBaceItem3D.h"

class CMoveVertical3D : public CSprite3D {
 public:
  using Item = CMoveVerticalBaceItem3D;
  // The scale of an item at the window's edge; it grows to 1 in the middle.
  static constexpr double kEdgeScale = 0.9;
  using ChangeHandler = AdaptiveHandler<void(AnyRecord, int index), Takes<0, 1>, Takes<0>, Takes<>>;

  enum class Animation { StackAtOnce = 1, Stack, SpreadAtOnce, Spread };

  // `neighbours`, at least 2, show on each side. With `stacks` the wheel can fold into a fan of cards.
  CMoveVertical3D(ItemClass<Item> itemClass, int height, int width, int itemWidth, int itemHeight, int neighbours,
                  ChangeHandler onChange = {}, bool stacks = false);
  void dispose() override;

  void setData(const RecordList& records, int selectIndex = 0);
  int selectIndex() const { return selection_; }
  // Both are empty without records.
  Ref<Item> selectItem() const { return count_ > 0 ? items_[selection_] : nullptr; }
  AnyRecord selectItemData() const { return count_ > 0 ? selectItem()->data() : nullptr; }
  // Rolls there in about half a second.
  void setSelect(int index);

  // How far the wheel is pulled down from rest. A full step changes the selection.
  double sortNum() const { return excursion_; }
  void setSortNum(double excursion);

  void setMouseEvent(bool enabled) { takesPresses_ = enabled; }
  // Only for a wheel that stacks. While stacked it takes no presses.
  void playAnimation(Animation animation);
  // Ends the presses; `done` runs when the cards are stacked, or at once for a wheel that does not stack.
  void closeAnimation(Action done = {});

  ChangeHandler callFun;  // Runs 300 ms after the last change of the selection.
  ItemClass<Item> displayerClass;

 protected:
  void startMouse();
  void closeMouse();

 private:
  void press();
  void pull(double by);
  void settle();
  void select(int index);
  void placeItems();
  void show(Item& item, double y, double rotation);
  void stack(bool atOnce);
  void spread(bool atOnce);

  int windowWidth_;
  int middle_;
  int itemWidth_;
  int itemHeight_;
  int neighbours_;
  double step_;  // From the selected item to the nearest neighbour.
  bool stacks_;
  bool takesPresses_ = true;
  std::vector<Ref<Item>> items_;  // They are used again, so there may be more than records.
  std::vector<Ref<Item>> shown_;  // Topmost first.
  int count_ = 0;
  int selection_ = 0;
  double excursion_ = 0;
  UniqueHandle press_;
  UniqueHandle motion_;  // The drag, the roll or the settling.
  UniqueHandle release_;
  UniqueHandle report_;
  UniqueHandle unlock_;
};
