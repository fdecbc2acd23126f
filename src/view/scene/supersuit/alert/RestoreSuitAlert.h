// The restore dialog: the infused pieces, and for the one chosen the furnace stones and matter stones that come back.
#pragma once

#include <functional>
#include <optional>

#include "core/HashMap.h"
#include "model/item/InfoForgeMatter.h"
#include "ui/base/RSprite.h"

class BitmapData;
class CBigImages;
class CBmpNumEasy;
class ItemMatterEquipBox;
class ItemMatterIDBox;
class ItemMatterTbBox;
class ItemRestore;
class PAlertPanel;
class SVSimpleScroll;

class RestoreSuitAlert : public RSprite {
 public:
  using Pieces = std::optional<HashMap<int, Ref<InfoForgeMatter>>>;
  using Confirm = std::function<void(const Ref<InfoForgeMatter>&)>;

  // An empty optional is accepted and gives a dialog without a list.
  RestoreSuitAlert(Pieces pieces, Confirm onRestore);

  // Null until the first piece is chosen.
  const Ref<ItemRestore>& selected() const { return selected_; }

 private:
  // Runs from the sheet's callback, because the layout takes its pictures from the sheet.
  void open();
  // `row` is the one that sent the event, and `piece` is its record.
  void select(ItemRestore& row, const Ref<InfoForgeMatter>& piece);
  void restore();

  Pieces pieces_;
  Confirm onRestore_;
  Ref<CBigImages> sheet_;
  Ref<BitmapData> rowBackground_;
  Ref<BitmapData> highlight_;
  // Changed only by select(), which uses the old value to unmark the earlier row.
  Ref<ItemRestore> selected_;
  Ref<ItemMatterTbBox> bigIcon_;
  Ref<TextField> name_;
  Ref<ItemMatterIDBox> furnaceStone_;
  Ref<ItemMatterIDBox> matterStone_;
  Ref<ItemMatterEquipBox> piece_;
  Ref<CBmpNumEasy> furnaceCount_;
  Ref<CBmpNumEasy> matterCount_;
  // Set at the end of open(). It is weak, so this content does not keep its dialog alive.
  Weak<PAlertPanel> dialog_;
};
