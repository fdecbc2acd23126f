/*
 * Loads the help picture and the common title independently: the title's arrival opens the dialog,
 * and the picture centres itself when it loads.
 */
#include "ui/alert/HelpAlert.h"

#include "platform/base/Loop.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/loaders/PSwfToBitmapData.h"

HelpAlert::HelpAlert(std::string path, int width, int height, int offsetX, int offsetY, Action onClose,
                     std::string background)
    : RSprite(true) {
  picture_ = add<PSwfBitmap>(std::move(path), 0, 0, [=](PSwfBitmap& picture) {
    // A picture 600 wide in a dialog of 800 starts at x = 100, plus `offsetX`.
    picture.setPosition((width - picture.width()) / 2 + offsetX, offsetY);
  });
  // Until the dialog exists, the load keeps the content alive.
  const auto open = [=, self = Ref<HelpAlert>(this), wanted = lifetime()](Ref<BitmapData> title) {
    // `self` only keeps the object in memory; the lifetime tells whether the dialog is still
    // wanted.
    if (!wanted.alive()) return;
    const auto dialog = PAlertPanel::showSimplePanel("game_help_alert", self, width, height, onClose, background);
    dialog->setTitle(make<Bitmap>(std::move(title)));
    dialog->show();
  };
  PSwfToBitmapData::load(Loop::forever(), "assets/images/img/img_help_title.png", open);
}
