/*
 * Draws one cell of the capture bag and passes taps on to the selection it shares with the dialog.
 * Whether a beast is picked is kept there under the entry's index, not in the cell, so a cell
 * drawn again for another entry shows the right mark.
 */
#include "view/scene/animalvalley/flip/ItemAnimalPacket.h"

#include "core/Lan.h"
#include "model/tb/pet/PetTb.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/pet/PPetImg.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"
#include "view/scene/animalvalley/alerts/PanelCaptureAnimalAlert.h"

namespace {

constexpr uint32_t kNoPlaceLeft = 35109;
constexpr double kNameWidth = 125;
constexpr Point kAttrAt{112, 12};

}  // namespace

ItemAnimalPacket::ItemAnimalPacket(Ref<BitmapData> backdrop, Ref<AutoCaptureAlert::Selection> selection)
    : backdrop_(std::move(backdrop)), selection_(std::move(selection)) {}

void ItemAnimalPacket::render() {
  disposeChildren();
  // An empty cell returns before a new mark is made, so the old one, just disposed with the other
  // children, must not stay behind.
  mark_ = nullptr;
  add<Bitmap>(backdrop_);
  const auto& sheet = AnimalValleyScene::getInstance().bigImages();
  if (isNull()) {
    addPicture({70, 60}, sheet, "autoCapture/暂无");
    setMouseEvent(false, InputOff::kEmpty);
    return;
  }
  // Input comes back on here, since an earlier render may have found the cell empty and switched
  // it off.
  setMouseEvent(true);
  addImage({20, 15}, "assets/images/img/bg_npc_big/npc_bg_0.png");
  if (const auto& pet = data().pet) {
    if (const char* position = PanelCaptureAnimalAlert::positionPicture(pet->pet_position))
      addPicture({10, 10}, sheet, position);
    const auto picture = addAt<PPetImg>({110, 165});
    picture->updateIcon(pet->icon);
    picture->setScale(0.8);
    // The type stands in the top right corner, within the cell and over the figure, which fills the cell.
    addImage(kAttrAt, "assets/images/img/petAttr/bg.png");
    addImage(kAttrAt + Point(5, 5), concat("assets/images/img/petAttr/attr_", pet->pet_type, ".png"));
    addImage({38, 160}, "assets/images/img/bg_npc_big/bg_name.png");
    addLabel({38, 163}, pet->pet_name,
             {.color = 0xFFF1D4, .size = 24, .bold = true, .width = kNameWidth, .align = TextAlign::Center});
  }
  mark_ = addPicture({150, 120}, sheet, "autoCapture/已选择");
  mark_->setVisible(selected());
}

bool ItemAnimalPacket::selected() const { return !isNull() && selection_->isChosen(data().index); }

void ItemAnimalPacket::setSelected(bool selected) {
  // An unchanged state ends here, so the selection is not toggled the wrong way and no event goes
  // out.
  if (isNull() || selected == this->selected()) return;
  selection_->toggle(data().index);
  // The mark is read back from the selection after the toggle instead of being taken from the
  // argument.
  if (mark_) mark_->setVisible(this->selected());
  emit(EVENT_PET_SELECT);
}

void ItemAnimalPacket::toggle() {
  if (isNull()) return;
  // A free place is asked for only when picking; a picked beast can be let go even with none left.
  if (!selected() && selection_->left() <= 0) return RAlert::floatMsg(Lan::t(kNoPlaceLeft));
  setSelected(!selected());
}

void ItemAnimalPacket::dispose() {
  BasicPageRender::dispose();
  mark_ = nullptr;
}
