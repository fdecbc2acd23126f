/*
 * Builds one row of the restore dialog and reports a press on its button as an event that carries
 * the row's record. RestoreSuitAlert listens for that event and unmarks the row chosen before,
 * while this row marks itself. A row without a record is only a background and can never be
 * chosen.
 */
#include "view/scene/supersuit/alert/ItemRestore.h"
#include "platform/data/Strings.h"

#include "core/rtools/Colors.h"
#include "platform/display/Bitmap.h"
#include "ui/button/PBmpButton.h"
#include "ui/icon/ItemMatterEquipBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/supersuit/com/PieceRow.h"
#include "view/scene/supersuit/model/SuperSuitEvent.h"

namespace {

constexpr Point kIconAt{16, 16};
constexpr int kIconStyle = 6;
constexpr Point kNameAt{125, 18};
constexpr double kNameWidth = 212;
constexpr Point kLevelAt{125, 66};
constexpr Point kSuitAt{280, 60};
constexpr Point kButtonAt{345, 34};

}  // namespace

ItemRestore::ItemRestore(Ref<BitmapData> background, Ref<BitmapData> highlight, Ref<CBigImages> sheet,
                         Ref<InfoForgeMatter> record)
    : RSprite(true), record_(std::move(record)) {
  // The lines below read record_, so a row without one must end here, with highlight_ and choose_
  // still null.
  if (!PieceRow::addBackground(*this, std::move(background), sheet, record_ != nullptr)) return;
  const Ref<MatterTb> item = record_->matterTb ? record_->matterTb : make<MatterTb>(Value());
  addAt<ItemMatterEquipBox>(kIconAt, item, 0, 0, kIconStyle)->openTips();
  addLabel(kNameAt, item->name(),
           {.color = RTools::getTFColor(record_->colors), .size = 26, .bold = true, .width = kNameWidth});
  PieceRow::addLevelNeed(*this, kLevelAt, sheet, item->need_user_npc_level);
  addPicture(kSuitAt, sheet, concat("icon", item->suffix));
  choose_ = addAt<PBmpButton>(kButtonAt, sheet, "选择", [this] {
    // The event goes first, so that the listener can unmark the earlier row; marking comes last
    // and leaves this one selected.
    emit(SuperSuitEvent::ITEM_RESTORE_SELECTED, record_);
    set_item_selected(true);
  });
  highlight_ = add<Bitmap>(std::move(highlight));
  // The highlight is added over the button and would otherwise take its presses.
  highlight_->setMouseEnabled(false);
  highlight_->setVisible(false);
}

void ItemRestore::set_item_selected(bool selected) {
  selected_ = selected;
  if (highlight_) highlight_->setVisible(selected);
  // The chosen piece is the one shown on the left: its button would choose it again.
  if (choose_) choose_->setMouseEvent(!selected, InputOff::kChosen);
}
