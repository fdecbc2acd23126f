/*
 * Holds one dialog and swaps a single step panel inside it. showAlert picks the first step from
 * the hill's record, and the step panels then move on by calling switchPanel themselves. The
 * dialog is held weakly, so isOpen follows its life, while opened_ guards switchPanel against
 * answers that arrive after dispose.
 */
#include "view/scene/animalvalley/alerts/AutoDiscoveryAlert.h"

#include "ui/alert/PAlertPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/animalvalley/AnimalBtnData.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"
#include "view/scene/animalvalley/alerts/AutoObj1.h"
#include "view/scene/animalvalley/alerts/AutoObj2.h"
#include "view/scene/animalvalley/alerts/AutoObj3.h"

namespace {

constexpr int kWidth = 740, kHeight = 420;

}  // namespace

// A find_auto of 1 with 90 seconds left gives 2 and with 0 left gives 3; a find_auto of 0 gives 1
// whatever the time says.
int AutoDiscoveryAlert::stepFor(const AnimalBtnData& hill) {
  if (hill.find_auto <= 0) return 1;
  return hill.find_auto_left > 0 ? 2 : 3;
}

void AutoDiscoveryAlert::showAlert(const Ref<AnimalBtnData>& hill) {
  const auto& sheet = AnimalValleyScene::getInstance().bigImages();
  if (!sheet || isOpen()) return;
  const auto dialog = PAlertPanel::showMyPanel("autoDiscoveryAlert", this, kWidth, kHeight, {.open = false});
  dialog->setTitle(sheet->getNewBitmap("autoUI/title"));
  dialog->autoShow();
  dialog_ = dialog;
  // Has to be set before the call below, as switchPanel returns at once while it is false.
  opened_ = true;
  switchPanel(hill ? stepFor(*hill) : 0, hill);
}

void AutoDiscoveryAlert::switchPanel(int step, const Ref<AnimalBtnData>& hill) {
  // An answer that comes while the valley closes finds its sheet gone, and the dialog on its way out.
  if (!opened_ || !AnimalValleyScene::getInstance().bigImages()) return;
  if (step_) step_->discard();
  step_ = nullptr;
  switch (step) {
    case 1: step_ = add<AutoObj1>(hill); break;
    case 2: step_ = add<AutoObj2>(hill); break;
    case 3: step_ = add<AutoObj3>(hill); break;
    default: break;
  }
}

void AutoDiscoveryAlert::hideAlert() {
  if (const auto dialog = dialog_.lock()) dialog->forceClose();
}

void AutoDiscoveryAlert::dispose() {
  RSprite::dispose();
  step_ = nullptr;
  dialog_ = nullptr;
  opened_ = false;
}
