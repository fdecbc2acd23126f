/*
 * Draws a list cell anew from its record each time render() runs, keeping no pointers to the
 * parts. There are three outcomes: no record leaves the cell empty, a record without a pet gives
 * the take-off picture, and one with a pet goes to drawPet(). Pictures come from the pet window's
 * shared sheets, so PetUI must have them ready before a cell is rendered.
 */
#include "view/ui/pet/petList/PetListBox.h"

#include "core/rtools/Colors.h"
#include "platform/data/Strings.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/pet/PPetImg.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/ui/pet/PetControl.h"
#include "view/ui/pet/PetUI.h"

namespace {

constexpr Point kPetAt{190, 275};
constexpr Size kPetWindow{338, 287};
constexpr double kPetWindowTop = -27;
constexpr Point kNameAt{190, 258};  // The middle of the name.
constexpr double kNameRoom = 180;   // As far from the card's right frame as from the middle.
// The grade colours are made for dark ground, and the name stands on the light grade frame.
constexpr GlowFilter kNameInk{.color = 0x2B1A10, .blurX = 3, .blurY = 3, .strength = 4};
constexpr Point kEmblemAt{14, 12};
constexpr Point kGradeFrameAt{30, 20};
constexpr Point kLinedUpAt{200, 40};
constexpr Point kBiasAt{14, 300};
constexpr Point kStarsAt{30, 350};
constexpr double kStarPitch = 25;
constexpr double kStarScale = 0.6;
// The six rows end above the card's foot, whose frame the last one sat on at a pitch of 33.
constexpr Point kAttributesAt{40, 380};
constexpr double kAttributePitch = 30;
constexpr int kStars = 10;
constexpr Size kCard{300, 585};
constexpr Size kGradeFrame{240, 240};
constexpr Point kTakeOffAt{10, 180};

constexpr const char* kAttributeNames[] = {"attr/生命", "attr/攻击", "attr/防御",
                                           "attr/身法", "attr/筋骨", "attr/内力"};

// The order matches kAttributeNames, and `index` must be 0 to 5, as nothing checks it.
int attributeOf(const InfoPet& pet, int index) {
  const int values[] = {pet.hp, pet.attack, pet.defense, pet.shenfa, pet.bone, pet.in_force};
  return values[index];
}

}  // namespace

// Set here and not measured from the contents, since render() may draw nothing. The drawn card is
// ten pixels smaller each way.
PetListBox::PetListBox() { setSize(kSize.width, kSize.height); }

const Ref<InfoPet>& PetListBox::infoPet() const {
  // The method returns a reference, so the empty answer needs an object that outlives the call. An
  // empty cell and the take-off card both give it, and a caller can't tell them apart.
  static const Ref<InfoPet> kNone;
  return isNull() ? kNone : data().pet;
}

void PetListBox::render() {
  // Everything from the last record goes first; otherwise a reused cell would draw the new pet
  // over the old.
  disposeChildren();
  if (isNull()) return;
  const BigImagesManager& sheets = *PetUI::getInstance().bigImagesManager;
  if (!data().pet) {
    addChild(sheets.getBitmap("select/卸下当前"), kTakeOffAt);
    return;
  }
  // The card's background is stretched from a small picture, which keeps the window's sheets light to decode.
  add<GridBitmapShape>(sheets.getBitmapData("select/宠兽BG"), kCard, Padding(30));
  drawPet(*data().pet);
}

void PetListBox::drawPet(const InfoPet& pet) {
  const BigImagesManager& sheets = *PetUI::getInstance().bigImagesManager;
  const PetControl& control = *PetUI::getInstance().control;
  // The position that the kind suits, used for the emblem; 0 stands in when there is no table row.
  // The pet's own pet_position, tested further down, tells whether it stands in the line-up.
  const int suited = pet.petTb ? pet.petTb->pet_position : 0;
  // The colour number is the end of the picture's name, so each grade in use needs a picture in
  // the sheet: colour 3 asks for the name ending in 3.
  addAt<GridBitmapShape>(kGradeFrameAt, sheets.getBitmapData(concat("select/角色大头像分颜色", pet.pet_color)),
                         kGradeFrame, Padding(24));

  const auto picture = addAt<PPetImg>(kPetAt);
  if (pet.petTb) picture->updateIcon(pet.petTb->icon);
  // The clip is in the picture's own coordinates, so the card's top of -27 becomes -27 - 275 =
  // -302. With a height of 287 the picture ends at y 260 on the card.
  picture->setClipRect(
      Rect{static_cast<double>(picture->getOffsetX()), kPetWindowTop - kPetAt.y, kPetWindow.width, kPetWindow.height});
  // The field starts half its width left of the middle: 190 - 90 = 100, so the centred name spans
  // x 100 to 280.
  addChild(RTextField::nameOnDark(
      {kNameAt.x - kNameRoom / 2, kNameAt.y}, pet.pet_name, RTools::getHTMLColor(pet.pet_color, false),
      {.size = 26, .bold = true, .width = kNameRoom, .align = TextAlign::Center, .outline = kNameInk}));
  if (pet.pet_position > 0) addChild(sheets.getBitmap("select/一上阵"), kLinedUpAt);
  if (const auto emblem = control.getZhenwei(suited)) addChild(emblem, kEmblemAt);

  // The plate is always drawn; the picture on it needs the table row.
  addImage(kBiasAt, "assets/images/img/petAttr/bg.png");
  if (pet.petTb) {
    addImage(kBiasAt + Point{8, 6}, concat("assets/images/img/petAttr/attr_", pet.petTb->pet_resource, ".png"));
  }
  // Ten stars are always drawn, the first pet_star of them lit: 4 gives four lit and six unlit. A
  // count above 10 lights all ten, and 0 lights none.
  for (int i = 0; i < kStars; ++i) {
    const auto star =
        addChild(sheets.getBitmap(i < pet.pet_star ? "else/star" : "else/star2"), kStarsAt + Point{kStarPitch * i, 0});
    star->setScale(kStarScale);
  }
  for (int i = 0; i < std::ssize(kAttributeNames); ++i) {
    // The rows start at y 380, 410 and so on to 530.
    const Point row = kAttributesAt + Point{0, kAttributePitch * i};
    addChild(sheets.getBitmap(kAttributeNames[i]), row);
    addLabel(row + Point{90, -4}, concat(attributeOf(pet, i)), {.color = 0xFF6204, .size = 28, .bold = true});
  }
}
