/*
 * Builds the password dialog's content and queues it as soon as it is constructed. The confirm
 * button leads to sure, which passes a typed password to the handler and then closes the dialog.
 */
#include "view/scene/teamInstance/InputPassWordAlert.h"

#include "core/Lan.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/text/PInputText.h"
#include "view/scene/teamInstance/PasswordField.h"

namespace teamInstance {

namespace {

constexpr int kWidth = 590;
constexpr int kHeight = 310;
constexpr Point kBackgroundAt{40, 70};
constexpr Point kFieldAt{158, 140};
constexpr Point kOkAt{235, 210};
constexpr int kTextEmpty = 2000019;

}  // namespace

InputPassWordAlert::InputPassWordAlert(SureHandler onSure) : RSprite(true), onSure_(std::move(onSure)) {
  addImage(kBackgroundAt, "assets/images/img/input_secrect.png");
  field_ = PasswordField::add(*this, kFieldAt);
  addAt<PSwfLoaderButton>(kOkAt,
                          StatePaths{"assets/images/button/btn_ok_up.png", "assets/images/button/btn_ok_down.png",
                                     "assets/images/button/btn_ok_disabled.png"},
                          [this] { sure(); });
  dialog_ = PAlertPanel::showMyPanel(kType, this, kWidth, kHeight,
                                     {.title = "assets/images/img/title_input_secrect.png", .close = true});
}

void InputPassWordAlert::sure() {
  const std::string password = field_->text();
  // An empty field only brings up a message; the dialog stays open for another try.
  if (password.empty()) return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTextEmpty));
  // Handler and dialog are held in locals because the handler may itself close the dialog and so
  // release this object; after the call no member is touched.
  const SureHandler onSure = onSure_;
  const auto dialog = dialog_.lock();
  if (onSure) onSure(password);
  if (dialog) dialog->forceClose();
}

}  // namespace teamInstance
