/*
 * Opens and closes the dialogs around the furnace's contents, which keep only a weak reference to
 * their dialog between the two calls.
 */
#include "view/scene/supersuit/com/FurnaceDialog.h"

#include "ui/alert/PAlertPanel.h"
#include "ui/base/RSprite.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/sheet/CBigImages.h"

namespace FurnaceDialog {

Weak<PAlertPanel> open(const std::string& type, RSprite& content, Size size, const Ref<CBigImages>& sheet,
                       const std::string& title) {
  const auto dialog = PAlertPanel::showMyPanel(type, &content, size.width, size.height, {});
  // The title is skipped when no dialog came back, and the caller then holds an empty reference.
  if (dialog) dialog->setTitle(sheet->getBitmap(title));
  return dialog;
}

void addInnerFrame(RSprite& content, Point at, Size size) {
  content.addAt<PGrid9BasicPanel>(at, size.width, size.height, Padding(10), "assets/images/img/img_guid9_7",
                                  "img_guid9_7");
}

void close(RSprite& content, const Weak<PAlertPanel>& dialog, bool force) {
  // Done before the lookup, so the content stops taking input even if its dialog is already gone.
  content.setMouseEvent(false, InputOff::kHeld);
  const auto shown = dialog.lock();
  if (!shown) return;
  force ? shown->forceClose() : shown->close();
}

}  // namespace FurnaceDialog
