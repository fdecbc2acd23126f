/*
 * Shows the total ranking's reward tiers in a dialog, built completely in the constructor. It
 * needs no request: the tiers come from the award list in the panel's infoPanel, and each becomes
 * a row in a scrolling list.
 */
#include "view/ui/fwqWarRank/XiaofeiAlert.h"

#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/scroll/PScroll.h"
#include "ui/scroll/PScrollContainer.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fwqWarRank/FwqWarRank.h"
#include "view/ui/fwqWarRank/XiaofeiAlertBar.h"
#include "view/ui/fwqWarRank/info/InfoFwqWarRank.h"

namespace {

constexpr Size kDialog{955, 600};
constexpr Size kBackdrop{895, 500};
constexpr double kRowStep = 120;

}  // namespace

XiaofeiAlert::XiaofeiAlert() : RSprite(true) {
  FwqWarRank& panel = FwqWarRank::getInstance();
  const auto& sheet = panel.bigImages();
  setPosition(30, 70);
  add<PGrid9BasicPanel>(kBackdrop.width, kBackdrop.height, Padding(24), "assets/images/img/img_guid9_4.png",
                        "img_guid9_4");
  const auto content = make<PScrollContainer>(870, kBackdrop.height - 20, 200);
  int i = 0;
  // The panel's button can be pressed before the ranking's answer has come, when infoPanel is
  // still null; the dialog then opens with an empty list.
  if (panel.infoPanel) {
    // Rows are 118 high and 120 apart, so four fill the list's height of 480.
    for (const Value& tier : panel.infoPanel->award) content->addItem(make<XiaofeiAlertBar>(tier), {0, kRowStep * i++});
  }
  content->creatWidthHeight();
  content->render();
  add<PScroll>(12, 10, 870, kBackdrop.height - 20, content);
  const auto ribbon = addPicture({}, sheet, "右下角彩带");
  ribbon->setPosition(kBackdrop.width - ribbon->width(), kBackdrop.height - ribbon->height());
  const auto dialog = PAlertPanel::showSimplePanel(kType, this, kDialog.width, kDialog.height);
  dialog->setTitle(sheet->getBitmap("xiaofei/标题"));
  dialog->autoShow();
}
