// A blueprint in the fragments dialog: the item, how much of it the player owns, and the region its fragments come
// from.
#pragma once

#include "platform/data/Value.h"
#include "ui/list/BasicPageRender.h"

struct MatterTb;

class ItemCp : public BasicPageRender<Value> {
 public:
  // Raised on the cell, without bubbling.
  static constexpr EventType<> ITEM_CP_CLICK{"item_cp_click"};

  // The region number that the first way of getting an item names ("yunyou_3" gives 3), or 0.
  static int turnIDOf(const std::string& turnTo);

  ItemCp();
  int turnID() const;

 protected:
  void render() override;

 private:
  void press();
  void release();

  Ref<Bitmap> pressed_;
  Ref<DisplayObject> icon_;
  std::optional<double> pressedX_;
};
