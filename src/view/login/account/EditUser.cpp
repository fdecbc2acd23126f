/*
 * Sends a chosen name and password for the current player and writes the server's answer into the
 * stored record. That record is what EditPassword and the next login read, so it is saved before
 * the form closes.
 */
#include "view/login/account/EditUser.h"

#include "core/Lan.h"
#include "core/storage/UserFile.h"
#include "model/UserDataManager.h"
#include "ui/alert/RAlert.h"
#include "view/login/account/UserManagement.h"

namespace {

constexpr uint32_t kTextAccountTooShort = 14027;
constexpr uint32_t kTextPasswordTooShort = 14028;
constexpr uint32_t kTextPasswordsDiffer = 14029;
constexpr uint32_t kTextQuestion = 14030;
constexpr uint32_t kTextBusy = 14031;
constexpr uint32_t kTextBound = 14032;

}  // namespace

EditUser::EditUser(UserManagement& host)
    : AccountForm("useredit", 3), closeHost_(host.guard([&host] { host.close(); })) {
  addButton("bd", 0, [this] { submit(); });
}

void EditUser::submit() {
  const std::string account = account_->stripped();
  const std::string password = password_->stripped();
  // The confirmation needs no length rule of its own, since it must equal a password that has
  // already passed one.
  if (!check({{utf16Length(account) >= kShortestAccount, kTextAccountTooShort},
              {utf16Length(password) >= kShortestPassword, kTextPasswordTooShort},
              {password == confirmation_->stripped(), kTextPasswordsDiffer}})) {
    return;
  }
  confirmAndSend(kTextQuestion, kTextBusy, "SetService.editAccount", {playerId(), account, password},
                 [closeHost = closeHost_](const Value& content) {
                   ServerItemData record = UserFile::getUserData();
                   // Name and password are taken from the answer, not from what was typed.
                   record.user = content["login_pt"].toString();
                   record.pass = content["password"].toString();
                   record.editUserNUM = content["edit_pt"].toInt();
                   UserFile::saveUserData(record);
                   closeHost();
                   // The name is escaped so that a character such as < is not read as markup in
                   // the message.
                   RAlert::show(Lan::t(kTextBound, escapeHtml(record.user)));
                 });
}
