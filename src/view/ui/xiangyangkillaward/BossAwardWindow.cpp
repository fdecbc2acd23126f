/*
 * Gives the result windows their loading, their row list and their dialog. `loadSheet` has to come
 * first, because `addRows` and `open` both take pictures from the sheet it sets; the subclass's
 * `build` runs when the sheet is ready and calls them.
 */
#include "view/ui/xiangyangkillaward/BossAwardWindow.h"

#include "platform/data/Value.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/grid9/Padding.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"

namespace {

constexpr uint32_t kAreaFill = 0xBBAB9C, kAreaLine = 0xA38978;
constexpr double kInset = 10;
constexpr double kRowFrame = 20;

}  // namespace

void BossAwardWindow::dispose() {
  sheet_ = nullptr;
  RSprite::dispose();
}

void BossAwardWindow::loadSheet(const std::string& stem) {
  sheet_ = DialogSheet::open(*this, stem, [this] { build(); });
}

int BossAwardWindow::addRows(const RowList& list, const Value& records, const MakeRow& makeRow) {
  add<Sprite>()->graphics().lineStyle(1, kAreaLine).beginFill(kAreaFill).drawRect(list.area).endFill();
  const auto rows = make<Sprite>();
  // The rows come after the scroller and stand apart: a press between two of them, or below the last, drags too.
  add<RVScrollBar>(list.area.x + kInset, list.area.y + kInset, list.view.width, list.view.height, rows, true);
  // Stretched once before the loop, so that all rows share one bitmap.
  const auto background =
      GridBitmapData(sheet_->getBitmapData("bg_item"), Padding(kRowFrame)).shown(list.row.width, list.row.height);
  int count = 0;
  // The counter places and counts at once: at a pitch of 106 three records land at 0, 106 and 212,
  // and 3 is returned.
  for (const Value& record : records) rows->addChild(makeRow(background, record), {0, double(count++ * list.pitch)});
  return count;
}

void BossAwardWindow::open(const std::string& title) {
  // Created unopened, so the title is set before `autoShow`.
  const auto dialog = PAlertPanel::showMyPanel(kDialogKind, this, kDialog.width, kDialog.height, {.open = false});
  dialog->setTitle(sheet_->getBitmap(title));
  dialog->autoShow();
}
