#include "view/scene/voyage/drunkery/MapAlert.h"

#include "ui/alert/PAlertPanel.h"
#include "ui/button/PSwfLoaderButton.h"

namespace {

constexpr int kWidth = 760, kHeight = 394;
constexpr Point kCloseAt{712, -14};
constexpr double kShadeShare = 0.8;  // The picture reads better over a lighter shade.

}  // namespace

MapAlert::MapAlert() : RSprite(true) {
  addImage({}, "assets/images/ui/voyage/mini_map");
  // The frame is hidden with its buttons, so the picture carries its own close button.
  addChild(make<PSwfLoaderButton>(
               StatePaths{"assets/images/button/btn_alert_close_up", "assets/images/button/btn_alert_close_down"},
               [this] {
                 if (const auto dialog = dialog_.lock()) dialog->close();
               }),
           kCloseAt);
  const auto dialog = PAlertPanel::showMyPanel(kQueue, this, kWidth, kHeight, {.close = true, .open = false});
  dialog->hideFrame();
  if (const auto& shade = dialog->shade()) shade->setAlpha(shade->alpha() * kShadeShare);
  dialog->show();
  dialog_ = dialog;
}
