// One box of the wandering board: face down with the price of the next turn, or showing the entry it gave.
#pragma once

#include "ui/base/RSprite.h"

class CAssetsTFText;
class ItemMatterBox;

class YunyouBox : public RSprite {
 public:
  // Raised on the box, without bubbling, with its number.
  static constexpr DataEventType<int> YUNYOU_CLICK_EVENT{"yunyou_click_event"};
  static constexpr auto kFlash = 200ms;

  explicit YunyouBox(int id);

  void rev();
  // -1: nothing left to turn.
  void setSilver(int price);
  void addItem(int entryId);
  void setMouseEnabled(bool value, bool isQiyu = false);
  // Once the encounter's wheel has stopped, the box waits, as it looks, for the player to take what it brought.
  void awaitEncounter();
  // Lights the box; with `value` it goes dark again shortly.
  void shapke(bool value = true);
  bool showsEntry() const { return showsEntry_; }

  const int id;

 private:
  void hover(bool over);

  Ref<Bitmap> face_;
  Ref<Bitmap> highlight_;
  Ref<Bitmap> entryBackground_;
  Ref<ItemMatterBox> icon_;
  Ref<CAssetsTFText> cost_;
  bool showsEntry_ = false;
  bool takesTaps_ = true;
  UniqueHandle flash_;
};
