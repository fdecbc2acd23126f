/*
 * Fetches the protection log and shows it as a scrolling list in a dialog. The constructor opens
 * the sheet, its callback runs build(), and the server's answer runs fill(). rows_ is the content
 * that scroll_ moves, so fill() adds the lines to the one and then tells the other the new height.
 */
#include "view/scene/voyage/convoy/ConvoyLogPanel.h"

#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/sheet/DialogSheet.h"
#include "view/scene/voyage/convoy/ConvoyLogItem.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/voyage/convoyLog";
constexpr int kWidth = 900, kHeight = 600;
constexpr Point kShipAt{60, 90};
constexpr Point kTextAt{330, 110};
constexpr Point kListAt{100, 290};
constexpr Size kList{700, 240};
constexpr double kRowGap = 50;

}  // namespace

ConvoyLogPanel::ConvoyLogPanel(bool isMouseEvent) : RSprite(isMouseEvent) {
  sheet_ = DialogSheet::open(*this, kSheet, [this] { build(); });
}

// The dialog does not wait for the log: it is queued with an empty list, which fill() completes
// when the answer comes.
void ConvoyLogPanel::build() {
  addChild(sheet_->getNewBitmap("convoyShip", kShipAt.x, kShipAt.y));
  addChild(sheet_->getNewBitmap("convoyTxt", kTextAt.x, kTextAt.y));
  // The answer is handled after this method has finished, since fill() uses rows_ and scroll_,
  // which are created below. The guard drops an answer that outlives the panel.
  PHPServer::getInstance().sendData(SHOW_PROTECT_INFO, {playerId()},
                                    {.success = guard([this](const Value& content) { fill(content["result"]); })});
  rows_ = make<RSprite>(true);  // The rows are only read, but what they hold may have tips.
  scroll_ = addAt<SVSimpleScroll>(kListAt, kList.width, kList.height, rows_, 0, true);
  const auto dialog = PAlertPanel::showMyPanel(kType, this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet_->getBitmap("convoyLogTittle"));
  dialog->autoShow();
}

// Rows are appended at a fixed step: three entries lie at 0, 50 and 100 and give a height of 150.
// An empty log gives a height of 0. The list is 240 high, so a fifth row no longer fits whole.
void ConvoyLogPanel::fill(const Value& entries) {
  double y = 0;
  for (const Value& entry : entries) {
    const auto row = rows_->addAt<ConvoyLogItem>({0, y});
    row->setData(entry);
    row->renderOnce();
    y += kRowGap;
  }
  scroll_->updateContentHeight(y, 0, false);
}

void ConvoyLogPanel::dispose() {
  RSprite::dispose();
  sheet_ = nullptr;
  rows_ = nullptr;
  scroll_ = nullptr;
}
