// The details of a fragment blueprint: its progress, three fragment slots, and the buttons that feed and sell it.
#pragma once

#include "model/item/InfoSynthesisItem.h"
#include "ui/base/RSprite.h"

class FragmentsBox;
class ItemMatterTbBox;
class JumpPanel;
class ProductPlate;
class ProgressRing;
class RButton;

class FragmentDetails : public RSprite {
 public:
  FragmentDetails();
  ~FragmentDetails() override;

  void update(Ref<InfoSynthesisItem> blueprint);

 private:
  void fillSlots();
  void selectSlot(int index);
  void askToFeed();
  void askToSell();

  Ref<InfoSynthesisItem> blueprint_;
  Ref<InfoSynthesisFragments> stack_;  // That of the selected slot.
  int slotIndex_ = 0;                  // Kept from one blueprint to the next.
  bool fed_ = false;                   // Until the shards are shown again after a feed.

  Ref<ProductPlate> plate_;
  Ref<RSprite> right_;
  Ref<ProgressRing> ring_;
  Ref<ItemMatterTbBox> product_;
  Ref<TextField> progress_;
  std::vector<Ref<FragmentsBox>> slots_;
  Ref<Bitmap> marker_;
  Ref<TextField> description_;
  Ref<JumpPanel> sources_;
  Ref<RButton> sellButton_;
  Ref<RButton> craftButton_;
};
