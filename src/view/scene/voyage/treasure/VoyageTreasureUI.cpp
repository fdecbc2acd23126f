/*
 * Opens the treasure window: onShow sets up the frame and loads the sheet, and build lays out the
 * title, the backdrop and the paged list once the sheet is in. The rows reach back to this window
 * for the sheet and for the background bitmap, which is made once and shared by them all.
 */
#include "view/scene/voyage/treasure/VoyageTreasureUI.h"

#include <numeric>

#include "platform/display/BitmapData.h"
#include "ui/alert/PAlertObject.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/treasure/ItemTreasure.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/voyage/treasure";
constexpr Size kRow{915, 140};
constexpr int kRowBorder = 20;
constexpr PageLayout kLayout{1, 3, {918, 155}, {918, 470}};
constexpr Point kListAt{21, 108};
constexpr Point kBackdropAt{12, 96};
constexpr double kBackdropScaleX = 1.02, kBackdropScaleY = 1.34;
constexpr double kPageTextRaise = 35;
constexpr double kTitleY = 44;

}  // namespace

void VoyageTreasureUI::onShow(const Value&) {
  initUI();
  loadSheet(kSheet, [this] { build(); });
}

void VoyageTreasureUI::build() {
  addPicture({}, sheet_, "title")->centerOn({size.width / 2, kTitleY});
  const auto backdrop = addImage(kBackdropAt, "assets/images/ui/voyage/bg_xingshang");
  backdrop->setScaleX(kBackdropScaleX);
  backdrop->setScaleY(kBackdropScaleY);
  // Made before the list, because each row reads it through itemBMD() while it is being
  // constructed.
  itemBMD_ = RTools::getGrid9BitmapData(sheet_->getBitmapData("bg_item"), kRow.width, kRow.height, Padding(kRowBorder));
  list_ = addAt<RPageMovePanel<ItemTreasure>>(kListAt, kLayout);
  list_->openPageText(true, -kPageTextRaise);
  std::vector<int> placeholders(kPlaceholderRows);
  // The records are just the numbers 1 to 6; the rows ignore them, and only their count matters to
  // the list.
  std::iota(placeholders.begin(), placeholders.end(), 1);
  list_->setData(placeholders);
  raiseButtons();
}

void VoyageTreasureUI::dispose() {
  // Voyage windows take their dialogs with them.
  if (sheet_) PAlertObject::manager().clearAll();
  BasicUI::dispose();
  list_.reset();
  itemBMD_.reset();
}
