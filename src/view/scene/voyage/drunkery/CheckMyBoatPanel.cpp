/*
 * Builds the cargo panel in its constructor and hangs it on the given holder, so creating it is
 * enough to show it. The rows go to a paged grid of DrunkeryPageItem cells, and the close button
 * tells the opener before the panel takes itself down.
 */
#include "view/scene/voyage/drunkery/CheckMyBoatPanel.h"

#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/drunkery/DrunkeryPageItem.h"
#include "view/scene/voyage/drunkery/VoyageDrunkeryUI.h"

namespace {

constexpr Size kFrame{475, 505};
constexpr Point kCaptionAt{24, 16};
constexpr Rect kArea{14, 62, 447, 400};
constexpr int kAreaBorder = 20;
// Two columns of 200 and two lines of 192 fill the 400 by 384 page exactly; change the cell and
// the page together.
constexpr PageLayout kLayout{2, 2, {200, 192}, {400, 384}};
constexpr Point kGridAt{40, 68};
constexpr Point kCloseAt{420, -10};

}  // namespace

CheckMyBoatPanel::CheckMyBoatPanel(Sprite* holder, std::vector<Value> rows, double x, double y, Action onClose)
    : RSprite(true), onClose_(std::move(onClose)) {
  // Without a holder nothing is built, and grid() stays empty.
  if (!holder) return;
  const auto& sheet = VoyageDrunkeryUI::getInstance().bigImages();
  add<PGrid9Panel>(kFrame.width, kFrame.height);
  addPicture(kCaptionAt, sheet, "boat/tips_myboat");
  addChild(make<Bitmap>(RTools::getGrid9BitmapData(sheet->getBitmapData("boat/bg_scale9"), kArea.width, kArea.height,
                                                   Padding(kAreaBorder))),
           kArea.topLeft());
  grid_ = addAt<RPageMovePanel<DrunkeryPageItem>>(kGridAt, kLayout);
  grid_->openPageText(true);
  grid_->setData(std::move(rows));
  addChild(make<PSwfLoaderButton>(
               StatePaths{"assets/images/button/btn_alert_close_up", "assets/images/button/btn_alert_close_down"},
               [this] { close(); }),
           kCloseAt);
  holder->addChild(Ref<CheckMyBoatPanel>(this), {x, y});
}

void CheckMyBoatPanel::close() {
  // The callback runs first, while the panel is still on its holder and not yet disposed.
  if (onClose_) onClose_();
  removeFromParent();
  dispose();
}
