/*
 * Asks for a new pet name in a queued dialog and hands an accepted one to the caller's handler.
 * open reads the price and wraps the panel in a PAlertPanel, whose OK button runs confirm. Neither
 * the server nor the player's gold is touched here; that is left to the handler.
 */
#include "view/ui/pet/PetChangeNamePanel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/PAssetsTF.h"
#include "ui/sheet/BigImagesManager.h"
#include "ui/text/PInputText.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"

namespace {

enum Text { kEmptyName = 35050, kShortOfGold = 35051 };

constexpr Size kDialog{600, 280};
constexpr Point kBackgroundAt{110, 86};
constexpr Point kInputAt{222, 112};
constexpr Size kInput{155, 30};
constexpr Point kPriceAt{500, 112};

}  // namespace

void PetChangeNamePanel::open(const Ref<InfoPetManager>& model, NameHandler callBack) {
  // Before the pet page's data has arrived the price counts as 0, and the gold check then passes
  // for any balance that is not negative.
  const int price = model->infoPanel ? model->infoPanel->rename_cost_gold : 0;
  const auto content = make<PetChangeNamePanel>(price, std::move(callBack));
  const BigImagesManager& sheets = *PetUI::getInstance().bigImagesManager;
  const auto dialog = PAlertPanel::showMyPanel(kQueue, content, kDialog.width, kDialog.height,
                                               {.ok = true,
                                                .onOk =
                                                    [content = Weak<PetChangeNamePanel>(content)] {
                                                      // The panel is held weakly, so this handler does not
                                                      // keep it alive; once it is gone, OK does nothing
                                                      // here.
                                                      if (const auto panel = content.lock()) panel->confirm();
                                                    },
                                                .cancel = true,
                                                .open = false});
  dialog->setTitle(sheets.getBitmap("changeName/title_name"));
  // The dialog was made with open off, so that its title is in place before it is shown.
  dialog->autoShow();
}

PetChangeNamePanel::PetChangeNamePanel(int price, NameHandler callBack)
    : RSprite(true), price_(price), callBack_(std::move(callBack)) {
  addChild(PetUI::getInstance().bigImagesManager->getBitmap("changeName/BG"), kBackgroundAt);
  input_ = addAt<PInputText>(kInputAt, 0, 0, 0x530E06, 24);
  input_->setWH(kInput.width, kInput.height);
  addAt<PAssetsTF>(kPriceAt, UserDataManager::TYPE_GOLD, price_, 0, 0, PAssetsTF::NUM_TEXT);
}

bool PetChangeNamePanel::confirm() {
  const std::string name = input_->text();
  if (name.empty()) {
    RAlert::showMsgTip(Lan::t(kEmptyName));
    return false;
  }
  // Gold equal to the price is enough: 50 pays for a price of 50, 49 does not.
  if (UserDataManager::getInstance().getSingle(UserDataManager::TYPE_GOLD) < price_) {
    RAlert::showMsgTip(Lan::t(kShortOfGold));
    return false;
  }
  if (callBack_) callBack_(name);
  return true;
}

void PetChangeNamePanel::dispose() {
  RSprite::dispose();
  // Lets go of what the handler captured; confirm tests for an empty handler before calling it.
  callBack_ = nullptr;
}
