// The channel adapter of edition 10: logs in, pays and reports through the Vietnamese publisher's kit.
#pragma once

#include <optional>

#include "core/channel/ChainSDkBase.h"
#include "platform/base/Object.h"

struct NativeStatus;

class AdYuenanAne : public ChainSDkBase {
 public:
  // The publisher's access token from one run to the next. It is kept in the protected store.
  static std::string storedAccessToken();
  static void storeAccessToken(const std::string& accessToken);

  AdYuenanAne();

  // Never calls back.
  void init(Action callFun) override;
  void login(PassportReply PHPcallFun, Action PHPerrorFun, const ServerItemData& data) override;
  // The publisher's screen chooses the amount, and the gold comes with the server's push.
  void buy(int amount, const Value& data) override;
  void settingUserInfo(CBigImages& sheet, RSprite& box) override;
  Value getInfo(const std::string& type, const Value& data) override;
  void userNowRegister(const Value& data) override;
  void setData(const std::string& type, const Value& data) override;

 private:
  enum class Errand { Payment, ChangePassword };
  // Gets the token data, or nothing when the access token is no longer good.
  using CheckHandler = std::function<void(const std::optional<Value>& tokenData)>;

  void getApiBuyLogin(CheckHandler onChecked, Action onTransportFailure = {});
  void loginCheckToken(bool valid);
  void showLogin();
  void onStatus(const NativeStatus& status);
  void loginCallFun();
  void startErrand(Errand errand);
  void phpCall(const std::optional<Value>& tokenData);
  void onGetToken(const Value& tokenData);
  std::string orderText() const;

  const Ref<Object> owner_ = make<Object>();  // Of the listener and the guards.
  std::string mediaId_;
  std::string mediaCode_;

  // From the publisher's login.
  std::string accessToken_;
  std::string loginData_;
  std::string userName_;

  // From the game server's last check of the access token.
  std::string userId_;
  std::string token_;
  std::string expired_;
  std::string refreshToken_;

  // From the login road. A switch of account or an expired token logs in again with them.
  PassportReply onPassportReply_;
  Action onPassportFailure_;
  std::string serverId_;

  Errand loginType_ = Errand::Payment;  // What a successful check leads to.
};
