/*
 * Asks for an invite code in a small dialog, sends it to the server when the player confirms, and
 * hands the code from the answer back to whoever opened it. The dialog is built only once its
 * picture sheet has loaded.
 */
#include "view/ui/setting/SettingCodeEdit.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/sheet/DialogSheet.h"
#include "view/login/account/Input.h"
#include "view/login/account/SoftKeyboard.h"

namespace {

constexpr uint32_t kTextAccepted = 14012;
constexpr int kWidth = 620;
constexpr int kHeight = 350;
constexpr Point kPicture{135, 125};
constexpr Point kInput{231, 134};
constexpr double kInputWidth = 244;
constexpr double kKeyboardLift = 100;

// An empty input sends nothing. The handler gets the "result" of the answer, not the typed text,
// so the caller shows what the server reports.
void bindCode(const std::string& code, const SettingCodeEdit::BoundHandler& onBound) {
  if (code.empty()) return;
  const auto onAnswer = [onBound](const Value& content) {
    onBound(content["result"].toString());
    RAlert::floatMsg(Lan::t(kTextAccepted));
  };
  PHPServer::getInstance().sendData("InviteService.bindCode", {playerId(), code}, {.success = onAnswer});
}

}  // namespace

void SettingCodeEdit::open(BoundHandler onBound) {
  const auto content = make<SettingCodeEdit>();
  content->sheet_ =
      DialogSheet::open(*content, "assets/images/ui/Login/code", [content, onBound] { content->build(onBound); });
}

void SettingCodeEdit::build(const BoundHandler& onBound) {
  addPicture(kPicture, sheet_, "jsyq");
  const auto input = addAt<Input>(kInput);
  input->setWidth(kInputWidth);
  input->setRestrict("0-9a-zA-Z");

  const auto dialog = PAlertPanel::showPanel(
      this, kWidth, kHeight,
      {.ok = true, .onOk = [input, onBound] { bindCode(input->stripped(), onBound); }, .cancel = true});
  dialog->setTitle(sheet_->getBitmap("jsyq_title"));
  // The frame's position is read only once the dialog is fully shown. The listener takes a plain
  // pointer, since a counted reference would make the dialog hold itself.
  listen(dialog, PAlertPanel::ALERT_SHOW_COMPLETE,
         [frame = dialog.get()] { dodgeSoftKeyboard(*frame, frame->y() - kKeyboardLift); });
}
