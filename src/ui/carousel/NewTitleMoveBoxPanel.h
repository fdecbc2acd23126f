// A strip of title tiles between two arrows: the selected one is at full size and in the middle, the others shrunk.
#pragma once

#include "ui/carousel/NewTitleMoveItem.h"
#include "ui/scroll/PressTracker.h"

class RButton;

class NewTitleMoveBoxPanel : public RUIComponent {
 public:
  // When the strip has come to rest on a newly selected tile.
  static constexpr EventType<> TITLE_ITEM_CHANGE{"title_item_change", true};

  NewTitleMoveBoxPanel(Size viewport, Size tile, double shrink = 0.6);

  // Selects the first tile.
  void setDataList(const std::vector<TitleLevel>& records, const Ref<BitmapData>& band);
  void setSelectedIndex(int index);
  // Empty without tiles.
  Ref<NewTitleMoveItem> selectBox() const { return tiles_.empty() ? nullptr : tiles_[selected_]; }

 private:
  void layOut();
  void step(int direction);
  void press();
  void release(double startX);
  // From the laid-out tiles, not the strip's drawn bounds: a tile's frame comes in after it is placed.
  double end() const { return viewport_.width - stripWidth_; }

  const Size viewport_;
  const Size tile_;
  const double shrink_;
  Ref<RSprite> strip_;
  Ref<RButton> left_;
  Ref<RButton> right_;
  std::vector<Ref<NewTitleMoveItem>> tiles_;
  int selected_ = 0;
  double stripWidth_ = 0;
  int moves_ = 0;
  PressTracker press_;
};
