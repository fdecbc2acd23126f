/*
 * Offers two ways on when there is no voyage to report. The constructor builds the links and shows
 * the dialog; a tap on either runs follow, which switches to the market or the map and then closes
 * the dialog.
 */
#include "view/scene/voyage/mainScene/LogAlert2.h"

#include "core/Lan.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/mainScene/ItemLog2.h"
#include "view/scene/voyage/mainScene/VoyageMainScene.h"

namespace {

constexpr int kWidth = 700, kHeight = 380;
constexpr int kToMarket = 37002, kToMap = 37003;
constexpr char kFigure[] = "assets/images/img/youhua/xsm.png";
constexpr Point kFigureAt{-120, 90};
constexpr Point kTipsAt{110, 75};
constexpr Point kFirstLinkAt{0, 190};
constexpr double kLinkGap = 70;

}  // namespace

LogAlert2::LogAlert2() : RSprite(true) {
  if (const auto& sheet = VoyageMainScene::getInstance().bigImages()) {
    addChild(sheet->getNewBitmap("log_tips", kTipsAt.x, kTipsAt.y));
  }
  addAt<ItemLog2>(kFirstLinkAt, Lan::t(kToMarket), [this] { follow(true); });
  addAt<ItemLog2>({kFirstLinkAt.x, kFirstLinkAt.y + kLinkGap}, Lan::t(kToMap), [this] { follow(false); });
  addImage(kFigureAt, kFigure);
  const auto dialog = PAlertPanel::showMyPanel(kType, this, kWidth, kHeight, {.close = true});
  if (const auto& sheet = VoyageMainScene::getInstance().bigImages())
    dialog->setTitle(sheet->getNewBitmap("title_log"));
  VoyageMainScene::getInstance().restBelowTop(dialog);
  // Held weakly, since the panel carries this sprite and strong references both ways would keep
  // the two alive.
  dialog_ = dialog;
}

void LogAlert2::follow(bool toMarket) {
  VoyageScene& frame = VoyageScene::getInstance();
  // Locked before the switch, so the panel lives through it and can be closed afterwards; if it is
  // already gone, the close is skipped.
  const auto dialog = dialog_.lock();
  if (toMarket) {
    frame.SwitchUI(VoyageScene::UI_VOYAGE_JIAOYI);
  } else {
    frame.switchScene(VoyageScene::VOYAGE_MAP_SCENE);
  }
  if (dialog) dialog->forceClose();
}
