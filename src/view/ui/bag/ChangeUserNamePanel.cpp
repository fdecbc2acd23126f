/*
 * Asks for a new name and spends the card through the same service call that uses other bag items,
 * with the name as an extra argument. Loading the sheet leads to open(), the OK button to send(),
 * and a successful answer to close(). The bag's own count is left to the callback.
 */
#include "view/ui/bag/ChangeUserNamePanel.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/item/InfoPackItem.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/DialogSheet.h"
#include "ui/text/PInputText.h"

namespace {

constexpr uint32_t kNameLabel = 21017, kRenamed = 24004, kNotRenamed = 24006;
constexpr uint32_t kInk = ColorManager::TXT_COLOR_BLACK;
constexpr int kWidth = 600, kHeight = 264;
constexpr int kLongestName = 12;  // In plain letters; any other counts twice.

}  // namespace

// Only the card's two ids are copied, so the panel does not depend on the card object afterwards.
ChangeUserNamePanel::ChangeUserNamePanel(const InfoPackItem& card, Action onRenamed)
    : RSprite(true), cardItemId_(card.sysMatterId), cardId_(card.id), onRenamed_(std::move(onRenamed)) {
  sheet_ = DialogSheet::open(*this, "assets/images/game/changeName/1", [this] { open(); });
}

void ChangeUserNamePanel::open() {
  addPicture({-6, 82}, sheet_, "bg_buy");
  addPicture({282, 102}, sheet_, "bg_txt");
  addLabel({105, 112}, Lan::t(kNameLabel), {.color = kInk, .width = 172});
  input_ = add<PInputText>(285, 112, kInk);
  input_->setWH(210, 30);
  input_->setMaxLength(kLongestName, true, {}, false);
  ok_ = addAt<PBmpButton>({110, 190}, sheet_, "btn_ok_", [this] { send(); });
  cancel_ = addAt<PBmpButton>({370, 190}, sheet_, "btn_cancel_", [this] { close(); });
  dialog_ = PAlertPanel::showPanel(this, kWidth, kHeight, {.close = false});
  dialog_->setTitle(sheet_->getBitmap("title_name"));
}

void ChangeUserNamePanel::send() {
  // Both buttons stay off while the request runs, so a second tap cannot send the card again or
  // cancel midway.
  enableButtons(false);
  // The callback is copied into the handler instead of being reached through the panel, so booking
  // the spent card does not depend on the panel; only closing it does.
  const auto finish = [onRenamed = onRenamed_, close = guard([this] { this->close(); })](const Value& content) {
    const Value& player = content["user_info"];
    // An answer without `user_info` means that the name was not changed: the card is not booked,
    // yet the dialog still closes. An error, by contrast, leaves it open for another try.
    if (!player.isNull()) {
      UserDataManager::getInstance().changeName(player["zm_name"].toString());
      onRenamed();
    }
    RAlert::floatMsg(Lan::t(player.isNull() ? kNotRenamed : kRenamed));
    close();
  };
  PHPServer::getInstance().sendData("PackageService.doUse", {playerId(), cardItemId_, cardId_, input_->text()},
                                    {.success = finish,
                                     .error = [](const std::string& message) { RAlert::floatMsg(message); },
                                     .ended = guard([this] { enableButtons(true); })});
}

void ChangeUserNamePanel::close() {
  setMouseEvent(false, InputOff::kHeld);
  // The dialog is held weakly and may already be gone, or not yet shown.
  if (dialog_) dialog_->close();
}

void ChangeUserNamePanel::enableButtons(bool enabled) {
  ok_->setEnabled(enabled);
  cancel_->setEnabled(enabled);
}
