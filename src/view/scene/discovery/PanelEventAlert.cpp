#include "view/scene/discovery/PanelEventAlert.h"

#include "view/guide/GuideManager.h"
#include "view/scene/discovery/EventAlertDisplayObject.h"

Ref<PanelEventAlert> PanelEventAlert::showPanel(int eventId) {
  const auto view = make<EventAlertDisplayObject>(eventId);
  const auto dialog = make<PanelEventAlert>();
  dialog->creat(view, static_cast<int>(EventAlertDisplayObject::kWidth),
                static_cast<int>(EventAlertDisplayObject::kHeight), {.close = false, .open = false});
  dialog->hideFrame();
  dialog->show();
  GuideManager::getInstance().registerTargets(
      *view,
      {{view, EventAlertDisplayObject::kGuide, EventAlertDisplayObject::kPanelPoint, {460, 350}, GuideDirection::Up}});
  panel = dialog;
  return dialog;
}

void PanelEventAlert::show() {
  // The shade leaves the top row, with the end and close buttons, to the scene, and dims the rest, which waits for the
  // choice.
  if (shade()) shade()->setY(kTop);
  PAlertPanel::show();
}
