/*
 * Builds the account login form and hands its login to the account service. The constructor fills
 * the fields and boxes from the stored record; show() then runs each time the host brings the page
 * up, pushing the ticks to the host and pulling the chosen server back. The host's curServerData
 * is the shared state: the server choice writes it and logIn reads it.
 */
#include "view/login/publisher/LoginPalLoginPanel.h"

#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "loadAssets/Xieyi.h"
#include "server/PHPPlatformServer.h"
#include "ui/alert/RAlert.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/login/publisher/BtnServerSingle.h"
#include "view/login/publisher/ILoginServer.h"
#include "view/login/publisher/LoginPalServerPanel.h"
#include "view/login/publisher/LoginPalText.h"

namespace {

constexpr uint32_t kTextFieldsEmpty = 1165;
constexpr uint32_t kTextAccountHint = 1187;

constexpr Point kBack{20, 20};
constexpr Point kAccount{80, 70};
constexpr Point kPassword{80, 156};
constexpr Point kRememberPassword{110, 228};
constexpr Point kAutoLogin{400, 228};
constexpr Point kServer{88, 284};
constexpr Point kRegister{130, 372};
constexpr Point kLogin{400, 372};
constexpr Point kAgreement{200, 450};
constexpr Point kAgreementLink{250, 450};

LoginPalPanel& host() { return LoginPalPanel::getInstance(); }

}  // namespace

LoginPalLoginPanel::LoginPalLoginPanel() {
  addFrame("bg_panel", "userLogin/title_panel");
  account_ = addAt<LoginPalText>(kAccount, LoginPalText::Type::Account);
  password_ = addAt<LoginPalText>(kPassword, LoginPalText::Type::Password);
  createButtons();

  // Reading the record through the host also sets curServerData when the record names a server, so
  // the following show() can display it.
  const ServerItemData record = host().getUserData();
  // A record without a name counts as a first run, and both boxes then start ticked whatever its
  // flags say.
  const bool isFirstRun = record.name.empty();
  const Action copyChoices = [this] { copyChoicesToHost(); };
  rememberPassword_ =
      addBox(kRememberPassword, "userLogin/check_pw_", isFirstRun || record.isAutoPassword, copyChoices);
  autoLogin_ = addBox(kAutoLogin, "userLogin/check_auto_login_", isFirstRun || record.isAutoLogin, copyChoices);
  agreement_ = addBox(kAgreement, "userLogin/同意check", true, [this] { enableButtons(); });
  if (rememberPassword_->selected()) {
    account_->setText(record.user);
    password_->setText(record.pass);
  }

  // An answer of "0" puts the account hint under the field; any other answer clears it.
  const auto showHint = [this](const std::string& text) {
    account_->setTips(text == "0" ? Lan::t(kTextAccountHint) : "");
  };
  PHPPlatformServer(guard(showHint), nullptr, false).sendData(ConfigManager::ServerDataURL);
}

void LoginPalLoginPanel::createButtons() {
  const Ref<CBigImages>& sheet = host().bigImages();
  server_ = addAt<BtnServerSingle>(kServer, sheet, [this] { chooseServer(); });
  // These follow the agreement box. The link to the agreement is added below but left out of the
  // list, so that the text can be opened while the box is unticked.
  buttons_ = {
      server_,
      addAt<PBmpButton>(kBack, sheet, "btn_back_", [] { host().show(LoginPalPanel::PANEL_LOGIN_SELECT); }),
      addAt<PBmpButton>(kRegister, sheet, "userLogin/btn_regist_", [] { host().show(LoginPalPanel::PANEL_REGIST); }),
      addAt<PBmpButton>(kLogin, sheet, "userLogin/btn_login_", [this] { logIn(); }),
  };
  addAt<PBmpButton>(kAgreementLink, sheet, "userLogin/同意txt", Xieyi::toURL);
}

Ref<RCheckBox> LoginPalLoginPanel::addBox(Point place, const std::string& stem, bool ticked, Action onChange) {
  CBigImages& sheet = *host().bigImages();
  const auto box = addAt<RBmpCheckBox>(place, sheet.getBitmapData(stem + "1"), sheet.getBitmapData(stem + "2"));
  box->setSelected(ticked);
  // Listening starts after the first tick is set. copyChoicesToHost reads both boxes, and the
  // second does not exist yet while the first is being made.
  listen(box, RCheckBox::CHANGE_EVENT, std::move(onChange));
  return box;
}

void LoginPalLoginPanel::show() {
  copyChoicesToHost();
  // With no server chosen, the button gets an empty record.
  server_->setData(host().curServerData.value_or(ServerItemData()));
  enableButtons();
}

void LoginPalLoginPanel::copyChoicesToHost() {
  host().isAutoLogin = autoLogin_->selected();
  host().isAutoPassword = rememberPassword_->selected();
}

void LoginPalLoginPanel::enableButtons() {
  for (const auto& button : buttons_) button->setEnabled(agreement_->selected());
}

void LoginPalLoginPanel::chooseServer() {
  LoginPalServerPanel::open(guard([this](const ServerItemData& server) {
    server_->setData(server);
    host().curServerData = server;
  }));
}

// Checks the fields first, then the server. Choosing a server here does not resume the login: the
// callback only stores the choice, and the player presses the button again.
void LoginPalLoginPanel::logIn() {
  if (account_->text().empty() || password_->text().empty()) {
    RAlert::showMsgTip(Lan::t(kTextFieldsEmpty));
  } else if (!host().curServerData) {
    chooseServer();
  } else {
    accountService().login(*host().curServerData, account_->text(), password_->text());
  }
}
