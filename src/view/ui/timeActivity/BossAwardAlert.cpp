/*
 * Builds a dialog with a scrolling column of chest rows read from a table. The constructor loads
 * the sheet, and build() runs when it is ready. Each table row becomes an ItemScrollAward, which
 * gets its running number for the title and chest and the row itself for the text.
 */
#include "view/ui/timeActivity/BossAwardAlert.h"

#include "model/tb/TbResourceManager.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"
#include "view/ui/timeActivity/ItemScrollAward.h"

namespace {

constexpr char kSheet[] = "assets/images/game/timeActivity/2";
constexpr int kWidth = 870, kHeight = 570;
constexpr Point kFrameAt{25, 60};
constexpr Size kFrame{820, 480};
constexpr Rect kList{45, 75, 780, 450};
constexpr Size kRow{775, 115};
constexpr double kRowPitch = 122;
constexpr int kFirstChest = 90000503, kChests = 5;

}  // namespace

int BossAwardAlert::chestItemOf(int rowNumber) {
  // Row 1 gives 90000503 and row 5 gives 90000507; the 0 of other rows tells ItemScrollAward to
  // leave out the icon.
  return rowNumber >= 1 && rowNumber <= kChests ? kFirstChest + rowNumber - 1 : 0;
}

BossAwardAlert::BossAwardAlert() : RSprite(true) {
  sheet_ = DialogSheet::open(*this, kSheet, [this] { build(); });
}

void BossAwardAlert::build() {
  const auto dialog = PAlertPanel::showMyPanel("bossAwardInfo", this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet_->getBitmap("title"));
  dialog->autoShow();
  addAt<PGrid9Panel>(kFrameAt, kFrame.width, kFrame.height, "img_guid9_4");
  // The background is stretched once, and the rows share the result.
  const auto background = RTools::getGrid9BitmapData(sheet_->getBitmapData("bg_item"), static_cast<int>(kRow.width),
                                                     static_cast<int>(kRow.height), {20, 20, 20, 20});
  const auto rows = make<RSprite>(true);
  // Numbers start at 1 and follow the order in which the query returns the rows.
  int number = 0;
  for (const Value& row : TbResourceManager::getSQL("select * from t_system_boss_baoxiang")) {
    ++number;
    // A pitch of 122 leaves 7 between rows of height 115, so the third row starts at 244.
    const auto item = rows->addAt<ItemScrollAward>({0, kRowPitch * (number - 1)}, sheet_, background, number);
    item->setData(row);
  }
  add<RVScrollBar>(kList.x, kList.y, kList.width, kList.height, rows, true);
}
