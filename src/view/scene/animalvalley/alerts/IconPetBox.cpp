/*
 * Stacks a backdrop, a pet picture and a name plate from the valley's sheet, and fills picture and
 * name from the pet table on request. Without a sheet the constructor stops early and leaves both
 * members null, which updateIcon takes as its sign to do nothing.
 */
#include "view/scene/animalvalley/alerts/IconPetBox.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/pet/PetTb.h"
#include "ui/pet/PPetImg.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"

namespace {

constexpr Point kPlateAt{25, 207};
constexpr double kNameWidth = 220, kRaise = 30;

}  // namespace

IconPetBox::IconPetBox(bool mouseEnabled) : RSprite(mouseEnabled) {
  const auto& sheet = AnimalValleyScene::getInstance().bigImages();
  if (!sheet) return;
  addPicture({}, sheet, "getAnimal/bg_pet1");
  picture_ = add<PPetImg>();
  const auto plate = addPicture(kPlateAt, sheet, "getAnimal/宠兽名BG");
  // Centred on the plate even where the label is wider: a plate of 180 puts it at 25 + (180 - 220)
  // / 2 = 5.
  name_ = addLabel({kPlateAt.x + (plate->width() - kNameWidth) / 2, kPlateAt.y + 5}, "",
                   {.color = 0xFFF1D4, .size = 32, .bold = true, .width = kNameWidth, .align = TextAlign::Center});
}

void IconPetBox::updateIcon(int petId) {
  if (!picture_) return;
  const auto row = TbResourceManager::getTb<PetTb>(petId);
  if (!row) return;
  picture_->updateIcon(row->icon);
  // The box cancels the picture's own placement, and stands it on the backdrop a little raised.
  picture_->setPosition(-picture_->getOffsetX(), -picture_->getOffsetY() - kRaise);
  name_->setHtml(row->pet_name);
}

void IconPetBox::dispose() {
  RSprite::dispose();
  picture_ = nullptr;
  name_ = nullptr;
}
