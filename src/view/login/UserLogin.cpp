/*
 * Chooses between the stored account and a screen, and hands the resulting record to a login
 * attempt. Every road ends in logIn, which closes the screens and starts a LoginServer; a failure
 * comes back through onError, which picks the next screen or attempt. Nothing here owns the
 * object: the handlers it gives out hold a Ref to it and so keep it alive.
 */
#include "view/login/UserLogin.h"

#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "core/rtools/Format.h"
#include "core/storage/UserFile.h"
#include "view/login/LoginServer.h"
#include "view/login/account/UserManagement.h"

namespace {

// The channel, not the account form, knows the account.
bool channelHoldsAccount() {
  if (ConfigManager::APP_type == kPublisherEdition)
    return RTools::contrastToInt(ConfigManager::PalMo_Market, {2033, 4, 5, 2064});
  return isEdition({2, 6, 7, 8, 10, 11, 13});
}

bool isWorthAnotherTry(int status) { return RTools::contrastToInt(status, {-5, -7, -8}); }

}  // namespace

void UserLogin::open(Ref<Sprite> box) {
  const auto entry = make<UserLogin>(std::move(box), false, false, false);
  UserFile::getUserData().PHPurl.empty() ? entry->showScreen(false, false) : entry->useStoredAccount();
}

void UserLogin::openInGame(Ref<Sprite> box, bool isLogin, bool isclose) {
  make<UserLogin>(std::move(box), true, isLogin, isclose)->showScreen(isLogin, isclose);
}

UserLogin::UserLogin(Ref<Sprite> box, bool setGame, bool isLogin, bool isclose)
    : box_(std::move(box)), inGame_(setGame), accountForm_(isLogin), closable_(isclose) {}

void UserLogin::showScreen(bool accountForm, bool closable) {
  screens_ = box_->add<UserManagement>();
  screens_->show(
      accountForm ? UserManagement::kLogin : UserManagement::kServerList,
      [self = Ref<UserLogin>(this)](const ServerItemData& record) { self->logIn(record); }, closable);
}

void UserLogin::useStoredAccount() {
  const ServerItemData record = UserFile::getUserData();
  if (record.PHPurl.empty()) return showScreen(false, false);
  // A half-filled record, such as a user without a pass, counts as no account.
  if (!channelHoldsAccount() && (record.user.empty() || record.pass.empty())) return showScreen(true, false);
  logIn(record);
}

void UserLogin::logIn(const ServerItemData& record) {
  // The screens are absent when the stored account was used directly.
  if (screens_) screens_->close();
  screens_.reset();
  make<LoginServer>(box_, [self = Ref<UserLogin>(this)](int status) { self->onError(status); })->start(record);
}

void UserLogin::onError(int status) {
  // In the game, a failure brings back the screen first asked for, whatever the status.
  if (inGame_) return showScreen(accountForm_, closable_);
  isWorthAnotherTry(status) ? useStoredAccount() : showScreen(false, false);
}
