/*
 * Shows the infused pieces as a scrolling list on the right and the details of the chosen one on
 * the left. When the sheet has loaded, open() builds the empty left side, the rows and the dialog.
 * A row's event then leads to select(), which fills the left side and remembers the row in
 * selected_. The restore button passes that row's record to the caller's callback and closes the
 * dialog.
 */
#include "view/scene/supersuit/alert/RestoreSuitAlert.h"

#include <algorithm>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "platform/display/BitmapData.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/icon/ItemMatterEquipBox.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/sheet/DialogSheet.h"
#include "view/scene/supersuit/alert/ItemRestore.h"
#include "view/scene/supersuit/com/FurnaceDialog.h"
#include "view/scene/supersuit/model/StoneDataManger.h"
#include "view/scene/supersuit/model/SuperSuitEvent.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/supersuit/2";
constexpr int kPieceName = 1000001;
constexpr Size kDialog{945, 590};
constexpr Size kRow{485, 120};
constexpr Point kPictureAt{40, 60};
constexpr Point kBigIconAt{140, 92};  // Centred on the picture.
constexpr int kBigIconStyle = 4;
constexpr Point kPlateAt{45, 250};
constexpr Point kNameInPlate{0, 14};
constexpr Point kFirstStoneAt{60, 320};
// The two stones and the piece stand in one line, at x = 60, 180 and 300.
constexpr double kStonePitch = 120;
constexpr int kStoneStyle = 5;
constexpr Point kCountInIcon{56, 56};
constexpr Point kButtonAt{120, 455};
constexpr Point kHintAt{415, 52};
constexpr Point kFrameAt{410, 100};
constexpr Size kFrame{510, 450};
constexpr Point kScrollAt{420, 109};
constexpr Size kScroll{490, 432};
constexpr double kRowPitch = 125;
constexpr int kLeastRows = 4;

}  // namespace

RestoreSuitAlert::RestoreSuitAlert(Pieces pieces, Confirm onRestore)
    : RSprite(true), pieces_(std::move(pieces)), onRestore_(std::move(onRestore)) {
  sheet_ = DialogSheet::open(*this, kSheet, [this] { open(); });
}

void RestoreSuitAlert::open() {
  // Both bitmaps are stretched to the row's size once and shared by the rows.
  rowBackground_ = RTools::getGrid9BitmapData(sheet_->getBitmapData("bg_item"), kRow.width, kRow.height, Padding(20));
  highlight_ =
      RTools::getGrid9BitmapData(sheet_->getBitmapData("bg_scale9_black_hover"), kRow.width, kRow.height, Padding(35));

  addPicture(kPictureAt, sheet_, "图");
  // The icon has no item until select() gives it one.
  bigIcon_ = addAt<ItemMatterTbBox>(kBigIconAt, nullptr, 0, 0, kBigIconStyle, false);
  const auto plate = addPicture(kPlateAt, sheet_, "bg_name");
  name_ = addLabel(kPlateAt + kNameInPlate, "",
                   {.color = 0x530E06, .size = 26, .bold = true, .width = plate->width(), .align = TextAlign::Center});
  furnaceStone_ = addAt<ItemMatterIDBox>(kFirstStoneAt, -1, 0, 0, kStoneStyle);
  furnaceStone_->openTips();
  matterStone_ = addAt<ItemMatterIDBox>(kFirstStoneAt + Point(kStonePitch, 0), -1, 0, 0, kStoneStyle);
  matterStone_->openTips();
  piece_ = addAt<ItemMatterEquipBox>(kFirstStoneAt + Point(2 * kStonePitch, 0), nullptr, 0, 0, kStoneStyle);
  piece_->setTaozhuangVisible(false);
  // The counts are added after the icons so that they lie over them, the first at (60 + 56, 320 +
  // 56) = (116, 376). They stay hidden until a piece is chosen, so no zero shows before that.
  furnaceCount_ = addAt<CBmpNumEasy>(kFirstStoneAt + kCountInIcon, 0);
  matterCount_ = addAt<CBmpNumEasy>(kFirstStoneAt + Point(kStonePitch, 0) + kCountInIcon, 0);
  furnaceCount_->setVisible(false);
  matterCount_->setVisible(false);
  addAt<PBmpButton>(kButtonAt, sheet_, "还原0", [this] { restore(); });

  addPicture(kHintAt, sheet_, "小提示");
  FurnaceDialog::addInnerFrame(*this, kFrameAt, kFrame);
  // Without pieces no list is built, selected_ stays null and the restore button does nothing.
  if (pieces_) {
    const auto rows = make<RSprite>(true);
    const auto list = pieces_->valueList();
    // Short lists are filled up with empty rows: two pieces give four rows, six pieces give six.
    const int count = std::max<int>(std::ssize(list), kLeastRows);
    for (int i = 0; i < count; ++i) {
      rows->addAt<ItemRestore>({0, i * kRowPitch}, rowBackground_, highlight_, sheet_,
                               i < std::ssize(list) ? list[i] : nullptr);
    }
    const auto scroller = addAt<SVSimpleScroll>(kScrollAt, kScroll.width, kScroll.height, rows);
    // The height follows the rows and not the pieces, so four rows take 4 * 125 = 500, a little
    // more than the 432 in view.
    scroller->updateContentHeight(count * kRowPitch, 0, false);
    // One listener on the container serves the whole list. The event's target tells which row was
    // pressed, and the cast drops a target of another type.
    listen(*rows, SuperSuitEvent::ITEM_RESTORE_SELECTED, [this](DataEvent<Ref<InfoForgeMatter>>& event) {
      if (auto* row = dynamic_cast<ItemRestore*>(event.target)) select(*row, event.data);
    });
  }
  dialog_ = FurnaceDialog::open("restoresuitalert", *this, kDialog, sheet_, "278弹框头部");
}

void RestoreSuitAlert::select(ItemRestore& row, const Ref<InfoForgeMatter>& piece) {
  // Gives the earlier row its button back and hides its highlight. The new row is not marked here:
  // its own button handler does that after the event.
  if (selected_) selected_->set_item_selected(false);
  if (!piece) return;
  // An empty template stands in for a missing one, as in the row, so the name and the stone
  // lookups can read it.
  const Ref<MatterTb> item = piece->matterTb ? piece->matterTb : make<MatterTb>(Value());
  bigIcon_->updateTb(item);
  piece_->updateTb(item);
  selected_ = &row;
  name_->setHtml(Lan::t(kPieceName, RTools::getHTMLColor(piece->colors), item->name()));
  furnaceCount_->update(piece->furn_stone_num);
  matterCount_->update(piece->matter_stone_num);
  furnaceCount_->setVisible(true);
  matterCount_->setVisible(true);
  // An id of 0 skips the update, and the icon then keeps what it showed before.
  if (const int stone = StoneDataManger::furnaceStoneId(item->suffix)) furnaceStone_->updateID(stone);
  if (const int stone = StoneDataManger::matterStoneId(item->type)) matterStone_->updateID(stone);
}

void RestoreSuitAlert::restore() {
  // Nothing happens, and the dialog stays open, until a row with a piece has been chosen.
  if (!selected_ || !selected_->data()) return;
  onRestore_(selected_->data());
  // This also switches off the content's mouse input, so a second press cannot restore again while
  // the dialog closes.
  FurnaceDialog::close(*this, dialog_);
}
