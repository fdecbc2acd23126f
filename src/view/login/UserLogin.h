// The entry to the login road: tries the stored account or asks the player, and decides what follows a failure.
// It shows nothing of its own, and lives for as long as a screen or an attempt refers to it.
#pragma once

#include "platform/base/Ref.h"

class Sprite;
class UserManagement;
struct ServerItemData;

class UserLogin : public RefCounted {
 public:
  // At start-up, and after the server has ended the session.
  static void open(Ref<Sprite> box);
  // From the running game: on the account form, or else on the server list.
  static void openInGame(Ref<Sprite> box, bool isLogin, bool isclose);

  UserLogin(Ref<Sprite> box, bool setGame, bool isLogin, bool isclose);

 private:
  void showScreen(bool accountForm, bool closable);
  void useStoredAccount();
  void logIn(const ServerItemData& record);
  void onError(int status);

  const Ref<Sprite> box_;
  const bool inGame_;
  const bool accountForm_;
  const bool closable_;
  Weak<UserManagement> screens_;
};
