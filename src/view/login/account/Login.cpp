/*
 * Puts the typed account and password into a copy of the stored record and hands it to the
 * handler.
 */
#include "view/login/account/Login.h"

#include "core/storage/UserFile.h"
#include "platform/data/Strings.h"

namespace {

constexpr uint32_t kTextAccountTooShort = 14033;
constexpr uint32_t kTextPasswordTooShort = 14034;

}  // namespace

Login::Login(ServerHandler callFun) : AccountForm("login", 2), onLogin_(std::move(callFun)) {
  addButton("but", 0, [this] { submit(); });
}

void Login::submit() {
  // Starting from the stored record keeps its server data. Nothing is saved here, so a refused
  // input leaves the storage unchanged.
  ServerItemData record = UserFile::getUserData();
  record.user = account_->stripped();
  record.pass = password_->stripped();
  if (check({{utf16Length(record.user) >= kShortestAccount, kTextAccountTooShort},
             {utf16Length(record.pass) >= kShortestPassword, kTextPasswordTooShort}})) {
    onLogin_(record);
  }
}
