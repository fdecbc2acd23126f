// The blessing ranking beside the flower window's tree: the rows, the player's own rank and blessing, and the button
// that claims the ranking's reward.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PBmpButton;
class TopItem;

class TopPanel : public RSprite {
 public:
  static constexpr double kRowPitch = 63;

  explicit TopPanel(bool isMouseEvent = true) : RSprite(isMouseEvent) {}

  // `giveGiftbackFun` claims the ranking's reward.
  void initPanel(Ref<CBigImages> cb, Action giveGiftbackFun);
  // From the whole answer of the window's information.
  void updateData(const Value& reply);
  // The headings above the rows.
  DisplayObject* heading() const { return heading_.get(); }

 private:
  void selectRow(TopItem& row);

  Ref<CBigImages> sheet_;
  Ref<Sprite> rows_;
  Ref<DisplayObject> heading_;
  Ref<Sprite> dragArea_;
  std::vector<Ref<TopItem>> items_;
  Ref<TextField> rank_;
  Ref<TextField> bless_;
  Ref<PBmpButton> claim_;
};
