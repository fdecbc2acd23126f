/*
 * Loads its sheet, opens a dialog around itself and asks the server what the gift holds; the icons
 * are added when that reply comes. The player's firstPayStatus decides the button: before any
 * charge it opens the top-up offers and closes the dialog, afterwards it claims the gift. A claim
 * first updates the shared user data and the top bar, then the button here. Both replies pass
 * through callBack(), which tells them apart by service name.
 */
#include "view/ui/firstMoneyGift/FirstMoneyGift.h"

#include "model/UserDataManager.h"
#include "sdk/topUp/BuyGold.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"
#include "view/GameScene.h"
#include "view/game/bars/top/UserTopInfoPanel.h"

namespace {

constexpr char kSheet[] = "assets/images/game/firstMoneyGift/firstMoneyGift";
constexpr int kWidth = 890, kHeight = 530;
constexpr Point kTitleOffset{0, -15};
constexpr Point kPictureAt{30, 30};
constexpr Point kFirstIconAt{190, 232};
constexpr Size kIconPitch{105, 90};
constexpr int kIconSize = 5;
constexpr Point kButtonAt{360, 440};
constexpr int kNeverCharged = 0, kGiftWaiting = 1, kCollected = 2;

// Uses nothing of the dialog, so it can run whether or not the dialog is still open. The status is
// set before the top bar's buttons are updated, so that an update which reads it finds the new
// value.
void claimed(const Value& content) {
  CAwardShow::show(content["drop"]);
  UserDataManager::getInstance().firstPayStatus = kCollected;
  if (const auto frame = GameScene::current()) frame->userTopInfoPanel().updateRightBtnList();
}

}  // namespace

FirstMoneyGift::FirstMoneyGift() : RSprite(true) {
  sheet_ = DialogSheet::open(*this, kSheet, [this] { build(); });
}

void FirstMoneyGift::build() {
  const auto dialog = PAlertPanel::showUIPanel(this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet_->getBitmap("title"), kTitleOffset);
  dialog->setBackground(kWidth, kHeight, {}, "img_guid9_2");
  dialog->autoShow();
  // Held weakly, so this sprite does not keep the dialog alive; a user of it must lock it and
  // allow for null.
  dialog_ = dialog;
  addPicture(kPictureAt, sheet_, "bg");
  const int status = UserDataManager::getInstance().firstPayStatus;
  if (status == kNeverCharged) {
    addAt<PBmpButton>(kButtonAt, sheet_, "btn_money_", [this] {
      BuyGold::open();
      if (const auto open = dialog_.lock()) open->close();
    });
  } else {
    claim_ = addAt<PBmpButton>(kButtonAt, sheet_, "btn_award_", [this] { claim(); });
    // A gift already collected keeps its button, greyed out; just kGiftWaiting makes it work.
    claim_->setEnabled(status == kGiftWaiting);
  }
  PHPServer::getInstance().sendData(
      SERVICE_FIRST_PAY_PAGE, {playerId()},
      {.success = guard([this](const std::string& type, const Value& content) { callBack(type, content); })});
}

void FirstMoneyGift::callBack(const std::string& type, const Value& content) {
  if (type == SERVICE_FIRST_PAY_REWARD) {
    // Within this class the reward reply comes from claim(), which claim_ itself starts, so the
    // button exists here. In the never-charged state it is null.
    claim_->setEnabled(false);
    return;
  }
  int index = 0;
  for (const Value& drop : content) {
    // Icons fill rows of five: index 7 is column 2 of row 1, at x 190 + 2 * 105 = 400 and y 232 +
    // 90 = 322.
    const Point at{kFirstIconAt.x + kIconPitch.width * (index % kPerRow),
                   kFirstIconAt.y + kIconPitch.height * (index / kPerRow)};
    const auto icon = addAt<ItemDropDataBox>(at, DropRecord(drop), 0, 0, kIconSize);
    // Just the first row, indexes 0 to 4, plays its clip.
    if (index < kPerRow) icon->playMC();
    ++index;
  }
}

void FirstMoneyGift::claim() {
  // The reply is split in two: claimed() needs no dialog and runs on any success, while the part
  // that uses this object is wrapped in guard(). Putting both under the guard would tie the award
  // and the new status to the dialog's life.
  PHPServer::getInstance().sendData(SERVICE_FIRST_PAY_REWARD, {playerId()},
                                    {.success = [disable = guard([this](const std::string& type, const Value& content) {
                                                   callBack(type, content);
                                                 })](const std::string& type, const Value& content) {
                                      claimed(content);
                                      disable(type, content);
                                    }});
}
