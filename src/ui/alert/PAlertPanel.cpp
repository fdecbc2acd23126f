/*
 * Builds a dialog from a content, a size and options, and opens it if the options say so. The
 * queued factories end in showMyPanel, which lays out the frame, sets the type and registers the
 * dialog. showForcePanel takes the same path with the registering held back, then shows the dialog
 * itself.
 */
#include "ui/alert/PAlertPanel.h"

#include <utility>

#include "ui/grid9/PGrid9Panel.h"

Ref<PAlertPanel> PAlertPanel::showPanel(Ref<DisplayObject> content, int width, int height, AlertOptions options) {
  return showMyPanel(PAlertManager::TYPE_DEFAULT, std::move(content), width, height, std::move(options));
}

Ref<PAlertPanel> PAlertPanel::showTipsPanel(Ref<DisplayObject> content, int width, int height, AlertOptions options) {
  return showMyPanel(PAlertManager::TYPE_TIPS, std::move(content), width, height, std::move(options));
}

Ref<PAlertPanel> PAlertPanel::showUIPanel(Ref<DisplayObject> content, int width, int height, AlertOptions options) {
  return showMyPanel(PAlertManager::TYPE_UI, std::move(content), width, height, std::move(options));
}

Ref<PAlertPanel> PAlertPanel::showMyPanel(const std::string& type, Ref<DisplayObject> content, int width, int height,
                                          AlertOptions options) {
  // Read now, as options is moved from below.
  const bool open = options.open;
  const auto dialog = make<PAlertPanel>();
  dialog->creat(std::move(content), width, height, std::move(options));
  // Must precede autoShow: the queue compares types to decide whether the dialog waits.
  dialog->type = type;
  if (open) dialog->autoShow();
  return dialog;
}

Ref<PAlertPanel> PAlertPanel::showForcePanel(Ref<DisplayObject> content, int width, int height, AlertOptions options) {
  // With open cleared, showMyPanel does not queue the dialog, so show brings it up even while
  // another of the UI type stands.
  const bool open = std::exchange(options.open, false);
  const auto dialog = showUIPanel(std::move(content), width, height, std::move(options));
  if (open) dialog->show();
  return dialog;
}

Ref<PAlertPanel> PAlertPanel::showSimplePanel(const std::string& type, Ref<DisplayObject> content, int width,
                                              int height, Action onClose, const std::string& background, bool open) {
  return showMyPanel(type, std::move(content), width, height,
                     {.onClose = std::move(onClose), .background = background, .open = open});
}

void PAlertPanel::hideFrame() {
  // The shade is not in the list and still shows.
  for (const Arg<DisplayObject> part :
       std::initializer_list<Arg<DisplayObject>>{title(), background(), btnOK(), btnCancel(), btnClose()}) {
    if (part) part->setVisible(false);
  }
}
