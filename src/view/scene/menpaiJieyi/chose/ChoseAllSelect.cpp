/*
 * Passes a tick on to the controller, which stores it in the model and raises EVENT_ALL_SELECT.
 * The way back, clearSelect, touches only the box and the model's flag.
 */
#include "view/scene/menpaiJieyi/chose/ChoseAllSelect.h"

#include "core/Lan.h"
#include "ui/base/RFilter.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/menpaiJieyi/InfoMPJYManager.h"
#include "view/scene/menpaiJieyi/MPJYControl.h"
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"

namespace {

constexpr uint32_t kAllText = 39031;

}  // namespace

ChoseAllSelect::ChoseAllSelect() : RSprite(true) {
  const Ref<CBigImages> sheet = MenpaiJieyiScene::getInstance().bigImages();
  box_ = add<RBmpCheckBox>(sheet->getBitmapData("勾选框"), sheet->getBitmapData("勾选框选中"));
  const auto label = addLabel({box_->width() + 6, 4}, Lan::t(kAllText),
                              {.color = 0xFFF1D4, .size = 22, .outline = RFilter::BORDER_BLACK});
  // The label must take the mouse itself, as a click on the text is to count as one on the box.
  label->setMouseEnabled(true);
  box_->setClickObject(label);
  listen(box_, RCheckBox::CHANGE_EVENT,
         [this] { MenpaiJieyiScene::getInstance().control()->setAllSelect(box_->selected()); });
}

void ChoseAllSelect::clearSelect() {
  box_->setSelected(false);
  // Written directly, because going through setAllSelect would raise the event and reach the
  // cells.
  MenpaiJieyiScene::getInstance().manager()->allSelect = false;
}
