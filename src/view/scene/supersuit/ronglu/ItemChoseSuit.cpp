/*
 * Draws one cell of the chooser and hands its tick back. render rebuilds the children from the
 * current entry and sets the box from the chooser, which holds the choice, so a cell that is given
 * another entry shows that entry's state. A click passes the box's check first; changed then tells
 * the chooser and raises the event.
 */
#include "view/scene/supersuit/ronglu/ItemChoseSuit.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "platform/display/Bitmap.h"
#include "ui/alert/RAlert.h"
#include "ui/checkBox/SCheckBox.h"
#include "ui/icon/ItemMatterEquipBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/supersuit/com/PieceRow.h"
#include "view/scene/supersuit/model/SuperSuitEvent.h"
#include "view/scene/supersuit/ronglu/RongluShenjiAlert.h"

namespace {

constexpr int kTooMany = 1000000;
constexpr Point kFrameAt{12, 10};
constexpr Point kIconAt{16, 14};
constexpr int kIconStyle = 5;
constexpr Point kNameAt{118, 16};
constexpr double kNameWidth = 230;
constexpr Point kLevelAt{118, 62};
constexpr Point kBoxAt{366, 34};

}  // namespace

ItemChoseSuit::ItemChoseSuit(Ref<CBigImages> sheet, Ref<BitmapData> background, RongluShenjiAlert& chooser)
    : sheet_(std::move(sheet)), background_(std::move(background)), chooser_(chooser) {}

void ItemChoseSuit::render() {
  disposeChildren();
  // The returns below must not leave a Ref to the box of the previous rendering.
  box_.reset();
  if (!PieceRow::addBackground(*this, background_, sheet_, !isNull() && data() != nullptr)) return;
  const InfoMatterFDZS& entry = *data();
  addPicture(kFrameAt, sheet_, "iconBG");
  if (!entry.matterTb) return;
  addAt<ItemMatterEquipBox>(kIconAt, entry.matterTb, 0, 0, kIconStyle)->openTips();
  addLabel(kNameAt, entry.name, {.color = RTools::getTFColor(entry.colors), .size = 24, .width = kNameWidth});
  PieceRow::addLevelNeed(*this, kLevelAt, sheet_, entry.matterTb->need_user_npc_level);
  box_ = addAt<SCheckBox>(
      kBoxAt, sheet_->getBitmapData("check1"), sheet_->getBitmapData("check2"),
      [this](bool ticked) { changed(ticked); }, false,
      [this] {
        // Unticking is allowed at any time; a new tick is refused once the chooser is full.
        if (box_->selectedStauts() || !chooser_.isFull()) return true;
        RAlert::floatMsg(Lan::t(kTooMany));
        return false;
      });
  box_->setSelectedStauts(chooser_.isChosen(entry));
}

void ItemChoseSuit::changed(bool ticked) {
  if (isNull() || !data()) return;
  // The chooser changes before the event goes out, so listeners already see the new choice.
  chooser_.setChosen(data(), ticked);
  emit(SuperSuitEvent::ITEM_SELECTED_CHAGNE);
}
