/*
 * Shows the current pet by resetting everything to the state without a pet and then adding what
 * the pet allows. The constructor creates the lasting parts, listens for EVENT_CHANGE_PET and
 * calls showPet() once for the first state. The two buttons share one place and one action, so
 * showPet() must never leave both visible.
 */
#include "view/ui/pet/lineup/PetInfoPanel.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/pet/InfoPet.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/pet/PPetImg.h"
#include "ui/sheet/BigImagesManager.h"
#include "ui/tips/CTips.h"
#include "view/guide/GuideManager.h"
#include "view/ui/pet/PetControl.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"

namespace {

enum Text { kMatchBonus = 35043, kMatchTip = 35066 };

constexpr Size kFrame{340, 420};
constexpr Point kPetAt{185, 335};
constexpr Point kButtonAt{272, 28};
constexpr Size kTalismanArea{100, 150};
constexpr Point kNameAt{90, 35};
// 272 - 90 - 6 leaves 176 pixels for the name.
constexpr double kNameRoom = kButtonAt.x - kNameAt.x - 6;  // Clear of the swap button.
// The grade colours are made for dark ground, and the name stands on the light frame.
constexpr GlowFilter kNameInk{.color = 0x2B1A10, .blurX = 3, .blurY = 3, .strength = 4};
constexpr Point kBonusAt{90, 65};
constexpr Point kGuideArrow{0, 30};

// Adding 0.5 before the cast rounds to the nearest whole number, where the cast alone cuts down:
// 0.126 gives 13, and 0.29, whose product falls just under 29, still gives 29. This holds for
// ratios that are not negative.
std::string percent(double ratio) { return concat(static_cast<int>(ratio * 100 + 0.5)); }

}  // namespace

PetInfoPanel::PetInfoPanel() : RSprite(true) {
  PetUI& window = PetUI::getInstance();
  const Ref<CBigImages> sheet = window.bigImagesManager->getBigImages(PetUI::kLineup);
  add<GridBitmapShape>(window.bigImagesManager->getBitmapData("lineup/宠兽框"), kFrame, Padding(30));
  petFrame_ = add<GridBitmapShape>(window.bigImagesManager->getBitmapData("lineup/宠兽框有宠物"), kFrame, Padding(30));
  picture_ = addAt<PPetImg>(kPetAt);
  const auto openList = [] { PetUI::getInstance().control->showDoLineupListPanel(); };
  change_ = addAt<PBmpButton>(kButtonAt, sheet, "lineup/换兽", openList);
  choose_ = addAt<PBmpButton>(kButtonAt, sheet, "lineup/选兽", [openList] {
    // This guide step ends before the list opens, because the list registers a guide step of its
    // own.
    GuideManager::getInstance().done({kGuidePoint});
    openList();
  });
  talisman_ = add<RSprite>(true);
  // A fully transparent rectangle gives the layer an area of 100 by 150, whatever talisman is put
  // in it.
  talisman_->graphics().fillRect({0, 0, kTalismanArea.width, kTalismanArea.height}, 0, 0);
  name_ = addLabel(kNameAt, "", {.size = 26, .bold = true});
  bonus_ = addLabel(kBonusAt, "", {.color = 0x5DB10A, .size = 20, .bold = true});
  listen(window.infoManager, InfoPetManager::EVENT_CHANGE_PET, [this] { showPet(); });
  // The integer division takes the first four digits of the point: 207110 / 100 is 2071.
  GuideManager::getInstance().registerTargets(
      *this, {{choose_, kGuidePoint / 100, kGuidePoint, kGuideArrow, GuideDirection::Right}});
  showPet();
}

// The guide's target is a child of this panel, so it is withdrawn before the base class takes the
// children down.
void PetInfoPanel::dispose() {
  GuideManager::getInstance().clear({kGuidePoint});
  RSprite::dispose();
}

void PetInfoPanel::showPet() {
  PetUI& window = PetUI::getInstance();
  const InfoPetManager& model = *window.infoManager;
  petFrame_->setVisible(false);
  picture_->clear();
  choose_->setVisible(true);
  change_->setVisible(false);
  talisman_->disposeChildren();
  // The tip is bound again only for a matching pet; without this, the last pet's tip would stay on
  // the layer.
  CTips::delBinding(talisman_);
  name_->setHtml("");
  bonus_->setHtml("");
  const Ref<InfoPet> pet = model.curPet;
  if (!pet) return;

  petFrame_->setVisible(true);
  if (pet->petTb) picture_->updateIcon(pet->petTb->icon);
  choose_->setVisible(false);
  // A pet whose own position is 0 gets neither button, as the choose button has just been hidden.
  change_->setVisible(pet->pet_position > 0);
  // nameOnDark() makes a new field, so the old one has to go first or the names would pile up. The
  // constructor's empty label ensures there is one to discard on the first call.
  name_->discard();
  name_ = addChild(RTextField::nameOnDark(kNameAt, pet->pet_name, RTools::getHTMLColor(pet->pet_color, false),
                                          {.size = 26, .bold = true, .width = kNameRoom, .outline = kNameInk}));

  // Two positions are in play: the table row's is the one the kind suits, and it picks the
  // talisman; the pet's own is where it stands. Without a table row 0 is asked for.
  const auto [lit, unlit] = window.control->getFu(pet->petTb ? pet->petTb->pet_position : 0);
  const bool matches = pet->isMatch();
  if (const auto& talisman = matches ? lit : unlit) talisman_->addChild(talisman);
  if (!matches || !model.infoPanel) return;
  const InfoPetPanel& page = *model.infoPanel;
  // The larger case replaces the single one in the label rather than adding to it, while the tip
  // below names both percentages.
  bonus_->setHtml(
      Lan::t(kMatchBonus, percent(model.isAllMatch() ? page.position_all_match_add : page.position_match_add)));
  CTips::bindingTxt(talisman_,
                    Lan::t(kMatchTip, percent(page.position_match_add), percent(page.position_all_match_add)));
}
