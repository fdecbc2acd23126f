/*
 * Shows one password entry with confirm and cancel buttons and hands the typed digits to the
 * caller's handler. The entry starts as an unmasked prompt, and the first focus turns it into an
 * empty masked field. Both buttons run their handler before closing the dialog.
 */
#include "view/scene/teamInstance/SecrectAlert.h"

#include "core/Lan.h"
#include "platform/display/InputEvents.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/chooser/LfRtCancelOk.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/PInputText.h"
#include "view/scene/teamInstance/PasswordField.h"
#include "view/scene/teamInstance/TeamInstanceScene.h"

namespace teamInstance {

namespace {

constexpr int kWidth = 590;
constexpr int kHeight = 310;
constexpr Point kPictureAt{40, 70};
constexpr Point kFieldAt{158, 140};
constexpr int kTextNothingTyped = 2000021;
constexpr int kTextPrompt = 2000022;
constexpr uint32_t kPromptColor = 0x8C7B6B;
constexpr uint32_t kDigitsColor = 0x530E06;

}  // namespace

SecrectAlert::SecrectAlert(SureHandler onSure, Action onCancel)
    : RSprite(true), onSure_(std::move(onSure)), onCancel_(std::move(onCancel)) {
  const auto& sheet = TeamInstanceScene::getInstance().bigImages();
  if (sheet) addPicture(kPictureAt, sheet, "room/设置密码");
  field_ = PasswordField::add(*this, kFieldAt);
  // PasswordField::add masks the field, which would make the prompt unreadable; focused() masks it
  // again.
  field_->setPassword(false);
  field_->TextField::setText(Lan::t(kTextPrompt));
  field_->setColor(kPromptColor);
  listen(field_, Keyboard::kFocusIn, [this] { focused(); }, {.once = true});
  add<LfRtCancelOk>(kWidth, kHeight, [this] { sure(); }, [this] { cancel(); });
  // Held back with open = false so that the title is in place before autoShow.
  const auto dialog = PAlertPanel::showMyPanel(kType, this, kWidth, kHeight, {.close = true, .open = false});
  if (sheet) dialog->setTitle(sheet->getBitmap("room/设置密码标题"));
  dialog->autoShow();
  dialog_ = dialog;
}

void SecrectAlert::focused() {
  if (!prompting_) return;
  prompting_ = false;
  field_->TextField::setText({});
  field_->setColor(kDigitsColor);
  field_->setPassword(true);
}

void SecrectAlert::sure() {
  // While the prompt stands, the field's text is the prompt itself and must not be taken for a
  // password.
  const std::string password = prompting_ ? std::string() : field_->text();
  if (password.empty()) return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTextNothingTyped));
  // The handler may close dialogs and so release this object. The copied handler and the locked
  // panel are locals, so nothing after the call touches a member.
  const SureHandler onSure = onSure_;
  const auto dialog = dialog_.lock();
  if (onSure) onSure(password);
  if (dialog) dialog->forceClose();
}

void SecrectAlert::cancel() {
  const Action onCancel = onCancel_;
  const auto dialog = dialog_.lock();
  if (onCancel) onCancel();
  if (dialog) dialog->forceClose();
}

}  // namespace teamInstance
