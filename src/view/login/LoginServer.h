// One login attempt on one server: the passport, role creation where there is no role yet, and the entry to the game.
// It keeps itself alive until it has ended, in the game or in the error handler.
#pragma once

#include <string>

#include "core/storage/ServerItemData.h"
#include "platform/base/Object.h"
#include "platform/data/Encoding.h"

class PAlertPanel;
class Sprite;
class Value;
struct KoreanTicket;

class LoginServer : public Object {
 public:
  static constexpr int kTransportFailure = -10000;
  // Gets the passport's status, or kTransportFailure, once the player has read of it.
  using ErrorHandler = std::function<void(int status)>;

  // Plays a film before the game is entered. No edition turns it on at present.
  static inline bool playsIntro = false;

  // `box` receives the role-creation view and the scene frame.
  LoginServer(Ref<Sprite> box, ErrorHandler errorFun);

  void start(ServerItemData record);

  // Takes away what an attempt has left behind: role creation and the voice chat's timers.
  static void clear();
  static void clearCreateRole();

 private:
  using Step = std::function<void(const Form& proof)>;

  void showNotice();
  void closeNotice();

  void post(const Form& fields, std::function<void(const std::string& text)> onText = {});
  void shakeHands(Step next);
  bool hasAccount() const { return !record_.user.empty() && !record_.pass.empty(); }
  void logInWithAccount(bool asGuest, const Form& proof = {});
  void logInAsTester();

  void startKoreanPath();
  void offerGuestLogin();
  void logInThroughKoreanPublisher();
  void logInAsGuest();

  void readAnswer(const std::string& text);
  void recordAccount(const Value& account);
  void failInTransport();
  void fail(const std::string& message, int status);

  void createRole();
  void requestEntry();
  void enterGame(const Value& content);
  void openFrame();
  void reportToChannel() const;

  const Ref<Sprite> box_;
  const ErrorHandler errorFun_;
  ServerItemData record_;
  bool madeRole_ = false;
  Weak<PAlertPanel> notice_;
};
