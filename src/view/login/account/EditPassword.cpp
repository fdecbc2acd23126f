/*
 * Checks the old and new password, sends them to the server and stores what it answers. An account
 * not yet bound is led to the EditUser form instead. The handlers that run later hold a copy of
 * closeHost_ and not the form, so they do not need the form to be still there.
 */
#include "view/login/account/EditPassword.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/storage/UserFile.h"
#include "model/UserDataManager.h"
#include "ui/alert/RAlert.h"
#include "view/login/account/UserManagement.h"

namespace {

constexpr uint32_t kTextBindFirst = 14020;
constexpr uint32_t kTextOldTooShort = 14021;
constexpr uint32_t kTextNewTooShort = 14022;
constexpr uint32_t kTextUnchanged = 14023;
constexpr uint32_t kTextQuestion = 14024;
constexpr uint32_t kTextBusy = 14025;
constexpr uint32_t kTextChanged = 14026;
constexpr int kShortestOldPassword = 5;
constexpr double kButtonSpread = 120;

}  // namespace

EditPassword::EditPassword(UserManagement& host)
    : AccountForm("passedit", 2), closeHost_(host.guard([&host] { host.close(); })) {
  addButton("qd", -kButtonSpread, [this] { submit(); });
  addButton("qx", kButtonSpread, closeHost_);
}

void EditPassword::submit() {
  // While editUserNUM is 0 no password can be changed; EditUser stores the value that the server
  // returns on binding.
  if (UserFile::getUserData().editUserNUM == 0) {
    RAlert::show(Lan::t(kTextBindFirst), [closeHost = closeHost_] {
      closeHost();
      GameManager::windowLayer->add<UserManagement>()->show(UserManagement::kEditUser);
    });
    return;
  }

  const std::string oldPassword = oldPassword_->stripped();
  const std::string newPassword = newPassword_->stripped();
  // The limits differ: an old password of five characters passes, a new one of five is refused.
  if (!check({{utf16Length(oldPassword) >= kShortestOldPassword, kTextOldTooShort},
              {utf16Length(newPassword) >= kShortestPassword, kTextNewTooShort},
              {newPassword != oldPassword, kTextUnchanged}})) {
    return;
  }
  confirmAndSend(kTextQuestion, kTextBusy, "SetService.editPassword", {playerId(), oldPassword, newPassword},
                 [closeHost = closeHost_](const Value& content) {
                   // The record is read again here, so that only its password changes and the rest
                   // stays as stored by now.
                   ServerItemData record = UserFile::getUserData();
                   record.pass = content["password"].toString();
                   UserFile::saveUserData(record);
                   closeHost();
                   RAlert::show(Lan::t(kTextChanged));
                 });
}
