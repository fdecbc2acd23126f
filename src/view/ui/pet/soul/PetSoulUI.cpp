/*
 * Opens the two animation sheets, registers the tab as the current one and then lays out its
 * panels. Soul boxes find the sheets through that static pointer, which is set for the tab's
 * lifetime up to its disposal. The talisman count is the one value refreshed here, on the model's
 * event; the panels are only placed.
 */
#include "view/ui/pet/soul/PetSoulUI.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "ui/sheet/BigImagesManager.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/BasicTips.h"
#include "ui/tips/item/TipsMatter.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/lineupHead/PetLineupHeadPanel.h"
#include "view/ui/pet/soul/PetSoulHeadPanel.h"
#include "view/ui/pet/soul/PetSoulMsgPanel.h"

namespace {

constexpr char kEffects[] = "assets/images/effects/pet/";
constexpr Point kHeadsAt{0, 90};
constexpr Point kRingAt{20, 196};
constexpr Point kTalismanAt{30, 200};
constexpr Point kTalismanCountAt{90, 214};
constexpr Point kDetailsAt{420, 190};

Ref<CBigImages> frames(Object& owner, const char* name) {
  return CBigImages::open(owner, concat(kEffects, name), {}, {.isFrameData = true});
}

}  // namespace

PetSoulUI::PetSoulUI() : RSprite(true) {
  // Set before the build, because a soul box created during it reads the sheets through current().
  shown_ = this;
  normal_ = frames(*this, "soulNormal");
  select_ = frames(*this, "soulSelect");
  build();
}

PetSoulUI::~PetSoulUI() {
  // A newer tab may have registered itself already, and its pointer must survive the end of this
  // one.
  if (shown_ == this) shown_ = nullptr;
}

void PetSoulUI::dispose() {
  // Unregistered first, so that current() no longer hands out a tab whose sheets are released
  // below.
  if (shown_ == this) shown_ = nullptr;
  RSprite::dispose();
  normal_.reset();
  select_.reset();
}

void PetSoulUI::build() {
  PetUI& window = PetUI::getInstance();
  InfoPetManager& model = *window.infoManager;
  addAt<PetSoulHeadPanel>(kRingAt);
  const auto talisman = addAt<RSprite>(kTalismanAt, true);
  talisman->addChild(window.bigImagesManager->getBitmap("soul/吸魂符"));
  // Without a table row the talisman is shown with no tip.
  if (const auto row = getTb<MatterTb>(model.infoPanel->xishoufu_matter_id)) {
    talisman->setTipsFun([row] { return BasicTips::open<TipsMatter>(row); });
  }
  talismans_ = addLabel(kTalismanCountAt, concat(model.infoPanel->xishoufu_num), {.color = 0x530E06, .size = 24});
  listen(model, InfoPetManager::EVENT_UPDATE_XIHUNFU,
         [this] { talismans_->setText(concat(PetUI::getInstance().infoManager->infoPanel->xishoufu_num)); });
  addAt<PetLineupHeadPanel>(kHeadsAt, PetLineupHeadPanel::kWithOthers);
  addAt<PetSoulMsgPanel>(kDetailsAt);
}
