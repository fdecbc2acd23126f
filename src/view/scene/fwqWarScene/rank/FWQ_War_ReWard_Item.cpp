/*
 * Draws a card from the pictures of the scene's sheet, choosing its label by the entry's index. A
 * change of selection only toggles the btn_2 picture laid over btn_1, without redrawing the card.
 */
#include "view/scene/fwqWarScene/rank/FWQ_War_ReWard_Item.h"

#include "platform/data/Strings.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/rank/FWQ_War_My_Reward_Scene.h"

void FWQ_War_ReWard_Item::showData() {
  disposeChildren();
  // Cleared with the children, so showSelect() does nothing on a card without data.
  chosen_ = nullptr;
  if (isNull()) return;
  const auto& sheet = FWQ_War_My_Reward_Scene::getInstance()._bigImages;
  const int index = data()["index"].toInt();
  addPicture({}, sheet, "btn_1");
  chosen_ = addPicture({}, sheet, "btn_2");
  chosen_->setVisible(select());
  const auto label = addPicture({}, sheet, concat("reWardItem_", index));
  label->setPosition(std::floor((kSize.width - label->width()) / 2), 60);
  if (index == 1 || index == 2) {
    const auto group = addPicture({}, sheet, index == 1 ? "group_earth" : "group_sky");
    group->setPosition(std::floor((kSize.width - group->width()) / 2), kSize.height - 90);
  }
}

void FWQ_War_ReWard_Item::showSelect() {
  if (chosen_) chosen_->setVisible(select());
}
