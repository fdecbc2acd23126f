/*
 * Runs the registration form from typed fields to the first login. Leaving a field checks it
 * early, submit() checks everything again and sends it, and onAnswer() either shows the refusal or
 * logs in with the new account. The buttons are off from sending until the answer, and the login
 * uses the host's chosen server or first asks for one.
 */
#include "view/login/publisher/LoginPalRegistPanel.h"

#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "core/Lan.h"
#include "platform/data/Json.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "view/login/publisher/AccountRules.h"
#include "view/login/publisher/ILoginServer.h"
#include "view/login/publisher/LoginPalServerPanel.h"
#include "view/login/publisher/LoginPalText.h"

namespace {

constexpr uint32_t kTextRegistered = 1166;
constexpr uint32_t kTextNameTaken = 1167;
constexpr uint32_t kTextNameEmpty = 1168;
constexpr uint32_t kTextNameInvalid = 1169;
constexpr uint32_t kTextPasswordEmpty = 1170;
constexpr uint32_t kTextPasswordInvalid = 1171;
constexpr uint32_t kTextPasswordsDiffer = 1172;
constexpr uint32_t kTextNoAnswer = 1186;

constexpr Point kBack{20, 20};
constexpr Point kName{80, 90};
constexpr Point kPassword{80, 190};
constexpr Point kConfirmation{80, 290};
constexpr Point kOk{265, 410};

LoginPalPanel& host() { return LoginPalPanel::getInstance(); }

// Returns false so that a test can show its message and fail in one expression.
bool refuse(uint32_t text) {
  RAlert::showMsgTip(Lan::t(text));
  return false;
}

}  // namespace

LoginPalRegistPanel::LoginPalRegistPanel() {
  addFrame("userRegist/bg_panel", "userRegist/title_panel");
  name_ = addAt<LoginPalText>(kName, LoginPalText::Type::NewAccount);
  password_ = addAt<LoginPalText>(kPassword, LoginPalText::Type::NewPassword);
  confirmation_ = addAt<LoginPalText>(kConfirmation, LoginPalText::Type::Confirmation);
  back_ = addAt<PBmpButton>(kBack, host().bigImages(), "btn_back_", [] { host().show(LoginPalPanel::PANEL_LOGIN); });
  ok_ = addAt<PBmpButton>(kOk, host().bigImages(), "userRegist/btn_ok_", [this] { submit(); });

  // The maker's account service has no name check and its getName never calls back, so the
  // question is not asked in that edition.
  if (ConfigManager::APP_type != kMakersEdition) listen(name_, Keyboard::kFocusOut, [this] { askWhetherNameIsFree(); });
  // The confirmation is left out here, since the player has usually not reached that field yet;
  // leaving the confirmation compares the two.
  listen(password_, Keyboard::kFocusOut, [this] { testPassword(false, false); });
  listen(confirmation_, Keyboard::kFocusOut, [this] { testPassword(true, false); });
}

void LoginPalRegistPanel::show() {
  for (const auto& field : {name_, password_, confirmation_}) field->setText("");
}

void LoginPalRegistPanel::showBut(bool enabled) {
  back_->setEnabled(enabled);
  ok_->setEnabled(enabled);
}

bool LoginPalRegistPanel::testName(bool submitting) const {
  // An empty name fails either way, but speaks only on submitting: leaving the field gives false
  // without a message, while the OK button gives false with one.
  if (name_->text().empty()) return submitting && refuse(kTextNameEmpty);
  return AccountRules::isValidName(name_->text()) || refuse(kTextNameInvalid);
}

bool LoginPalRegistPanel::testPassword(bool withConfirmation, bool submitting) const {
  if (password_->text().empty()) return submitting && refuse(kTextPasswordEmpty);
  if (!AccountRules::isValidPassword(password_->text())) return refuse(kTextPasswordInvalid);
  // Reached only with a valid password. Without `withConfirmation` the first term is already true
  // and the fields are not compared.
  return !withConfirmation || confirmation_->text() == password_->text() || refuse(kTextPasswordsDiffer);
}

void LoginPalRegistPanel::askWhetherNameIsFree() {
  if (!testName(false)) return;
  // This only warns. Just an answer of "N" brings a message, and submit() neither waits for the
  // result nor looks at it.
  accountService().getName(name_->text(), guard([](const std::string& text) {
                             if (Json::parseLenient(text).valueOr()["valid"] == Value("N")) refuse(kTextNameTaken);
                           }));
}

void LoginPalRegistPanel::submit() {
  // The password is not tested once the name has failed, so the player gets one message at a time.
  if (!testName(true) || !testPassword(true, true)) return;
  // Keeps the player from sending the form twice or going back while the request is under way;
  // onAnswer() turns the buttons on again.
  showBut(false);
  accountService().regist(name_->text(), password_->text(), confirmation_->text(), ConfigManager::PalMo_F,
                          guard([this](const std::string& text) { onAnswer(text); }));
}

void LoginPalRegistPanel::onAnswer(const std::string& text) {
  showBut(true);
  // An empty optional means that the account was made. A refusal without a text is still a refusal
  // and gets the general message.
  if (const auto refusal = accountService().refusalIn(Json::parseLenient(text).valueOr())) {
    RAlert::showMsgTip(refusal->empty() ? Lan::t(kTextNoAnswer) : *refusal);
  } else {
    RAlert::showMsgTip(Lan::t(kTextRegistered))->closeCompleteFun = guard([this] { logIn(); });
  }
}

void LoginPalRegistPanel::logIn() {
  // The name and password are copied now, because the server panel may call back much later, when
  // the fields may hold something else.
  const ServerHandler logInOn = [name = name_->text(), password = password_->text()](const ServerItemData& server) {
    host().curServerData = server;
    accountService().login(server, name, password);
  };
  // The copy keeps `server` from referring to curServerData itself, which logInOn assigns to.
  host().curServerData ? logInOn(ServerItemData(*host().curServerData)) : LoginPalServerPanel::open(logInOn);
}
