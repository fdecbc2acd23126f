/*
 * Opens the challenge window across the whole stage and remembers it, so that close can be called
 * from places that do not hold the dialog.
 */
#include "view/scene/huashanTop/PkGroupAlert.h"

#include "core/StageArea.h"
#include "model/UserDataManager.h"
#include "ui/alert/PAlertPanel.h"
#include "view/scene/huashanTop/HuashanTop.h"
#include "view/scene/huashanTop/PkAlertObj.h"

namespace PkGroupAlert {
namespace {

// Held weakly, so this does not keep a closed dialog alive, and close does nothing once it has
// gone.
Weak<PAlertPanel>& shown() {
  static Weak<PAlertPanel> dialog;
  return dialog;
}

}  // namespace

Ref<PAlertPanel> showPanel(PkGroupData group) {
  const auto& entries = HuashanTop::getInstance().huashanSubject.data().npc_data;
  const auto content = make<PkAlertObj>(std::move(group), PkAlertObj::browseList(entries, playerId()));
  const Size stage = StageArea::shown();
  const auto dialog = PAlertPanel::showMyPanel(kDialogType, content, static_cast<int>(stage.width),
                                               static_cast<int>(stage.height), {.close = false, .open = false});
  // The frame is removed before autoShow opens the dialog.
  dialog->hideFrame();
  dialog->autoShow();
  shown() = dialog;
  return dialog;
}

void close() {
  if (const auto dialog = shown().lock()) dialog->forceClose();
}

}  // namespace PkGroupAlert
