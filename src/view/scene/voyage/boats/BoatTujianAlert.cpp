/*
 * Builds the catalogue and its dialog entirely in the constructor: it queries the level table,
 * hands the rows to a paged grid and puts itself into an alert panel, so making the object is
 * enough to show it.
 */
#include "view/scene/voyage/boats/BoatTujianAlert.h"

#include "model/tb/TbResourceManager.h"
#include "platform/display/Bitmap.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/boats/TujianPageItem.h"
#include "view/scene/voyage/boats/VoyageBoatUI.h"

namespace {

constexpr int kWidth = 955, kHeight = 615;
// Inside the 955 by 615 dialog this leaves 13 at the right (955 - 12 - 930) and 70 below (615 - 20
// - 525).
constexpr Rect kArea{12, 20, 930, 525};
constexpr int kAreaBorder = 20;
constexpr PageLayout kLayout{3, 1, {305, 465}, {910, 465}};
constexpr Point kGridAt{24, 34};
constexpr char kAllLevels[] = "SELECT * FROM t_system_shipping_ship";

}  // namespace

BoatTujianAlert::BoatTujianAlert() : RSprite(true) {
  const auto& sheet = VoyageBoatUI::getInstance().bigImages();
  addChild(make<Bitmap>(RTools::getGrid9BitmapData(sheet->getBitmapData("tj/bg_scale9"), kArea.width, kArea.height,
                                                   Padding(kAreaBorder))),
           kArea.topLeft());
  grid_ = addAt<RPageMovePanel<TujianPageItem>>(kGridAt, kLayout);
  grid_->openPageText(true);
  grid_->setData(queryTb<VoyageBoatLevelTb>(kAllLevels));
  // Made unopened, so that the title is in place before autoShow().
  const auto dialog = PAlertPanel::showMyPanel(kQueue, this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet->getBitmap("tj/title"));
  dialog->autoShow();
}
