/*
 * Carries the part common to the ranking windows: the constructor sends the request and queues the
 * dialog, and callBack builds the content when the answer arrives. A subclass provides the Look
 * and fill, which callBack calls after drawing the information box and before the rows are
 * measured. Until then the dialog shows only its title.
 */
#include "view/ui/fwqWarRank/RankWindow.h"

#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/PScroll.h"
#include "ui/scroll/PScrollContainer.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fwqWarRank/FwqWarRank.h"

namespace {

constexpr Size kDialog{955, 600};
constexpr double kBackdropWidth = 895, kRowsWidth = 865;

}  // namespace

RankWindow::RankWindow(const Look& look) : RSprite(true), look_(look) {
  setPosition(30, 70);
  FwqWarRank::send(look.request, {},
                   guard([this](const std::string& command, const Value& content) { callBack(command, content); }));
  const auto dialog = PAlertPanel::showSimplePanel(look.kind, this, kDialog.width, kDialog.height);
  dialog->setTitle(FwqWarRank::getInstance().bigImages()->getBitmap(concat(look.group, "标题")));
  dialog->autoShow();
  dialog_ = dialog;
}

void RankWindow::callBack(const std::string& command, const Value& content) {
  // An answer to another command is ignored before the busy indicator is touched.
  if (command != look_.request) return;
  RCircleLoading::close();
  const auto& sheet = FwqWarRank::getInstance().bigImages();
  // Closing with the ranking, the window fades out after the ranking's sheet, which it draws from, has gone.
  if (!sheet) return;
  add<PGrid9BasicPanel>(kBackdropWidth, look_.backdropHeight, Padding(24), "assets/images/img/img_guid9_4.png",
                        "img_guid9_4");
  addPicture({15, 8}, sheet, concat(look_.group, "导航"));
  const auto box = addPicture({15, kInfoTop}, sheet, "我的信息底");
  box->setSize(kRowsWidth, look_.infoHeight);
  // The list takes what the box leaves: with a backdrop of 470 and a box of 40 it starts at 50 +
  // 40 + 8 = 98 and is 470 - 98 - 10 = 362 high.
  const double rowsTop = kInfoTop + look_.infoHeight + 8;
  const auto rows = make<PScrollContainer>(kRowsWidth, look_.backdropHeight - rowsTop - 10, 200);
  // fill has to add every row before the container works out its size on the next line.
  fill(content, *rows);
  rows->creatWidthHeight();
  rows->render();
  add<PScroll>(15, rowsTop, kRowsWidth, look_.backdropHeight - rowsTop - 10, rows);
  // Added last, so that the ribbon lies over the list's corner; its own size places it against the
  // bottom right of the backdrop.
  const auto ribbon = addPicture({}, sheet, "右下角彩带");
  ribbon->setPosition(kBackdropWidth - ribbon->width(), look_.backdropHeight - ribbon->height());
}

// The dialog is held weakly, so this does nothing once the dialog no longer exists.
void RankWindow::closeWindow() {
  if (const auto dialog = dialog_.lock()) dialog->close();
}
