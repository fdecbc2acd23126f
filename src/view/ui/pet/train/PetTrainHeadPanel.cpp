/*
 * Lays out the card once and then fills it from the current pet on three model events of different
 * reach. A change of pet empties everything before refilling, an update redraws background, title
 * and name, and a change of name redraws the name alone. Each wider step ends by calling the
 * narrower one. The form given at construction decides whether the bias and release parts exist,
 * so their references stay null in the potential form.
 */
#include "view/ui/pet/train/PetTrainHeadPanel.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/pet/InfoPet.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfButClass.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/pet/PPetImg.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/ui/pet/PetControl.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"

namespace {

enum Text { kPotentialHint = 35110 };

constexpr char kCommon[] = "assets/images/ui/pet/common/";
constexpr Point kEmblemAt{10, 10};
constexpr Point kChangeAt{284, 8};
constexpr Point kPetAt{185, 300};
constexpr Point kTitleAt{75, 318};
constexpr Point kTitleColorAt{95, 323};
constexpr Point kTitleTypeAt{185, 323};
constexpr Point kNamePlateAt{35, 372};
constexpr double kNameY = 380;
constexpr Point kRenameMarkAt{318, 385};
// As far on either side of the middle as the rename mark's left edge, less a gap.
constexpr double kNameRoom = 2 * (kRenameMarkAt.x - PetTrainHeadPanel::kNameCentre) - 12;
constexpr Rect kRenameArea{82, 318, 205, 90};
constexpr Point kBiasLabelAt{20, 450};
constexpr Point kBiasAt{132, 450};
constexpr Point kReleasePlateAt{210, 436};
constexpr Point kReleaseAt{225, 444};
constexpr Point kHintAt{10, 436};
constexpr double kHintWidth = 300;
constexpr Duration kFadeIn = std::chrono::milliseconds(300);

std::string common(std::string_view name) { return concat(kCommon, name); }

}  // namespace

PetTrainHeadPanel::PetTrainHeadPanel(int type) : RSprite(true), type_(type) {
  PetUI& window = PetUI::getInstance();
  // The callback fades the background in; setHeadBackground has made it transparent beforehand.
  headBackground_ =
      add<PSwfBitmap>("", 0, 0, [this](PSwfBitmap& background) { tween(background, kFadeIn, {.alpha = 1}); });
  addImage(kEmblemAt, common("bg_zhen.png"));
  emblem_ = addAt<RSprite>(kEmblemAt + Point{12, 12});
  addImage(kChangeAt, common("bg_huanshou.png"));
  addAt<PSwfButClass>(kChangeAt + Point{10, 10}, common("huanshou"),
                      [] { PetUI::getInstance().control->showAllPetListPanel(); });
  picture_ = addAt<PPetImg>(kPetAt);
  title_ = addImage(kTitleAt, common("chenghao.png"));
  titleColor_ = addImage(kTitleColorAt, "");
  titleType_ = addImage(kTitleTypeAt, "");
  addImage(kNamePlateAt, common("bg_name.png"));
  addImage(kRenameMarkAt, common("changeName.png"));
  // One tap area spans title and name, from 82 to 287 across and 318 to 408 down. Its fill is not
  // meant to be seen; it gives the area a surface to tap.
  const auto renameArea = addAt<RSprite>({kRenameArea.x, kRenameArea.y}, true);
  renameArea->graphics().fillRect({0, 0, kRenameArea.width, kRenameArea.height}, 0, 0);
  // The label below is a child of the area, so its position is relative to it. The room is 2 *
  // (318 - 185) - 12 = 254, which puts the label's left edge at 185 - 127 = 58 on the card and at
  // 58 - 82 = -24 in the area.
  listen(renameArea, Mouse::kClick, [] { PetUI::getInstance().control->changePetName(); });
  // On the rename area, which takes a tap on the name: a long name cut to its room binds no tip of its own there,
  // that the area would cover.
  name_ = renameArea->addLabel(Point(kNameCentre - kNameRoom / 2, kNameY) - Point(kRenameArea.x, kRenameArea.y), "",
                               {.size = 32, .bold = true, .width = kNameRoom, .align = TextAlign::Center});

  if (type_ == kTraining) {
    addChild(window.bigImagesManager->getBitmap("train/兽魂偏向"), kBiasLabelAt);
    bias_ = addAt<RSprite>(kBiasAt);
    addChild(window.bigImagesManager->getBitmap("train/放生BG"), kReleasePlateAt);
    release_ = addAt<PBmpButton>(kReleaseAt, window.bigImagesManager->getBigImages(PetUI::kTrain), "train/放生",
                                 [] { PetUI::getInstance().control->DeletePet(); });
  } else {
    const auto hint = make<RSprite>();
    const auto text = hint->addLabel({20, 20}, "      " + Lan::t(kPotentialHint),
                                     {.color = 0x530E06, .size = 18, .width = kHintWidth, .wrap = true});
    hint->addImage({14, 16}, "assets/images/img/img_th_yellow.png");
    // Made after the text because its height follows from it: a text 54 high gets a frame of 94.
    // Index 0 puts it behind the text and the icon.
    const auto frame =
        make<PGrid9BasicPanel>(350, text->height() + 40, Padding(20), "assets/images/img/img_guid9_9.png");
    hint->addChildAt(frame, 0);
    addChild(hint, kHintAt);
  }
  listen(window.infoManager, InfoPetManager::EVENT_CHANGE_PET, [this] { changePet(); });
  listen(window.infoManager, InfoPetManager::EVENT_UPDATE_PET, [this] { updatePet(); });
  listen(window.infoManager, InfoPetManager::EVENT_CHANGE_NAME, [this] { drawName(); });
  // Fills the card for the pet that is already current, for which no event will come.
  changePet();
}

void PetTrainHeadPanel::setHeadBackground(int color) {
  // Transparent before the new picture is requested, so that the fade of the callback starts from
  // nothing.
  headBackground_->setAlpha(0);
  headBackground_->update(common(concat("head/bg_head_", color, ".png")));
}

void PetTrainHeadPanel::changePet() {
  PetUI& window = PetUI::getInstance();
  // Everything of the previous pet goes first, since the method may end early and must then leave
  // an empty card: plain background 1, no title, no name and release disabled.
  emblem_->disposeChildren();
  if (release_) release_->setEnabled(false);
  if (bias_) bias_->disposeChildren();
  setHeadBackground(1);
  picture_->clear();
  title_->setVisible(false);
  titleColor_->setVisible(false);
  titleType_->setVisible(false);
  name_->setHtml("");
  const Ref<InfoPet> pet = window.infoManager->curPet;
  if (!pet) return;
  // Emblem, bias and picture need the pet's table row. Without it they stay empty, but name, title
  // and release still work.
  if (pet->petTb) {
    if (const auto emblem = window.control->getZhenwei(pet->petTb->pet_position)) emblem_->addChild(emblem);
    if (bias_) bias_->addChild(window.bigImagesManager->getBitmap(concat("train/偏向", pet->petTb->pet_resource)));
    picture_->updateIcon(pet->petTb->icon);
  }
  if (release_) release_->setEnabled(true);
  updatePet();
}

void PetTrainHeadPanel::updatePet() {
  const Ref<InfoPet> pet = PetUI::getInstance().infoManager->curPet;
  if (!pet) return;
  setHeadBackground(pet->pet_color);
  // Grade 1 carries no title; from grade 2 on the pictures are chosen by grade and by the pet's
  // type, with type 0 standing in when the table row is absent.
  const bool titled = pet->pet_color > 1;
  title_->setVisible(titled);
  titleColor_->setVisible(titled);
  titleType_->setVisible(titled);
  if (titled) {
    titleColor_->update(common(concat("cheng/color_", pet->pet_color, ".png")));
    titleType_->update(common(concat("cheng/type_", pet->petTb ? pet->petTb->pet_type : 0, ".png")));
  }
  drawName();
}

// Kept apart from updatePet so that a rename redraws the text without restarting the background's
// fade.
void PetTrainHeadPanel::drawName() {
  const Ref<InfoPet> pet = PetUI::getInstance().infoManager->curPet;
  if (!pet) return name_->setHtml("");
  // The name is the player's own: it is shown as typed, never read as markup.
  name_->setHtml(RTools::plainInColor(pet->pet_name, RTools::getHTMLColor(pet->pet_color, false)));
}
