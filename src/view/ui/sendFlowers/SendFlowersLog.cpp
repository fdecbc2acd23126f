/*
 * Builds the gift log through a chain of callbacks: the picture sheet opens, the dialog is shown,
 * the frame picture loads, and then the scrolled list is made and the log requested. The answer
 * comes back through `callBack`, which fills the list and hands each row the sheet and a way to
 * close the whole log. `rows_` stays null until the list is made, and the dialog is held weakly,
 * so both are checked before use.
 */
#include "view/ui/sendFlowers/SendFlowersLog.h"

#include "model/UserDataManager.h"
#include "platform/data/Value.h"
#include "platform/display/Graphics.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"
#include "view/ui/sendFlowers/LogItem.h"
#include "view/ui/sendFlowers/SendFlowersUI.h"

namespace {

constexpr char kGiveLog[] = "FlowerService.giveLog";
constexpr char kFrame[] = "assets/images/img/icon_itemSelect_img_70.png";
constexpr int kWidth = 850, kHeight = 530;
constexpr Size kFrameSize{780, 435};
constexpr Point kFrameAt{35, 60};
constexpr Rect kList{45, 78, 760, 400};

}  // namespace

SendFlowersLog::SendFlowersLog(bool isMouseEvent) : RSprite(isMouseEvent) {
  sheet_ = DialogSheet::open(*this, "assets/images/ui/sendFlowers/2", [this] { showDialog(); });
}

void SendFlowersLog::showDialog() {
  const auto dialog = PAlertPanel::showSimplePanel("SendFlowersLog", this, kWidth, kHeight, {}, "img_guid9", false);
  dialog->setTitle(sheet_->getBitmap("tittle"));
  SendFlowersUI::getInstance().restBelowTitle(dialog);
  dialog->autoShow();
  dialog_ = dialog;
  add<PSwfBitmap>(kFrame, 0, 0, guard([this](PSwfBitmap& loaded) {
                    addFrame(loaded.bitmapData());
                    loaded.dispose();
                  }));
}

// The frame goes in before the list and so lies beneath it; without a picture the list and the
// request still go ahead.
void SendFlowersLog::addFrame(const Ref<BitmapData>& picture) {
  if (picture) {
    addAt<Bitmap>(kFrameAt, RTools::getGrid9BitmapData(picture, kFrameSize.width, kFrameSize.height, {10, 10, 10, 10}));
  }
  rows_ = make<RSprite>(true);
  add<RVScrollBar>(kList.x, kList.y, kList.width, kList.height, rows_, true);
  PHPServer::getInstance().sendData(
      kGiveLog, {playerId()},
      {.success = guard([this](const std::string& type, const Value& data) { callBack(type, data); })});
}

void SendFlowersLog::callBack(const std::string& type, const Value& data) {
  if (type != kGiveLog || !rows_) return;
  // Pads a short log with empty values: two entries give five rows, while seven stay seven.
  std::vector<Value> entries(data.begin(), data.end());
  while (entries.size() < kFewestRows) entries.emplace_back();
  const auto cover = rows_->add<RSprite>(true);
  // A transparent fill as tall as all the rows: five rows make 5 * 80 = 400, just the height of
  // `kList`.
  cover->graphics().fillRect({0, 0, kList.width, kRowPitch * entries.size()}, 0, 0);
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto row = rows_->addAt<LogItem>({0, kRowPitch * i}, true);
    row->initPanel(sheet_);
    row->data(entries[i], guard([this] { closeFun(); }));
  }
}

void SendFlowersLog::closeFun() {
  if (const auto dialog = dialog_.lock()) {
    dialog->close();
  } else {
    dispose();
  }
}
