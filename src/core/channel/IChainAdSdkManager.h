// The client's one door to the kit of the channel (store or publisher) through which an edition is sold.
#pragma once

#include <functional>
#include <string>

#include "platform/base/Job.h"
#include "platform/data/Value.h"

class CBigImages;
class RSprite;
struct ServerItemData;

class IChainAdSdkManager {
 public:
  using PassportReply = std::function<void(const std::string& text)>;

  virtual ~IChainAdSdkManager() = default;

  // Start-up waits for `callFun` when it passes one; call it exactly once.
  virtual void init(Action callFun = nullptr) = 0;
  // Logs in to the channel and then to the server's passport, and ends in one of the two handlers.
  virtual void login(PassportReply PHPcallFun, Action PHPerrorFun, const ServerItemData& data) = 0;
  // An amount of 0 opens the channel's own payment screen.
  virtual void buy(int amount, const Value& data = {}) = 0;
  virtual void logout(Action callFun = nullptr) = 0;
  // Calls `callFun` when this version may run.
  virtual void checkVersion(Action callFun = nullptr) = 0;
  // Opens the channel's user centre.
  virtual void userEnter(Action callFun = nullptr) = 0;
  virtual void ad() = 0;
  // Adds the channel's own buttons to the account row of the settings panel, cut from that panel's sheet.
  virtual void settingUserInfo(CBigImages& sheet, RSprite& box) = 0;
  virtual void closeSetting() = 0;
  virtual Value getInfo(const std::string& type, const Value& data = {}) = 0;
  virtual void reportActivateEvent(const Value& data = {}) = 0;
  virtual void reportLoginEvent(const Value& data = {}) = 0;
  virtual void userNowRegister(const Value& data = {}) = 0;
  // Whether the settings panel offers to switch servers.
  virtual bool isGameSelectServerList() = 0;
  // Whether the game may end the process; if not, the channel does.
  virtual bool closeGame() = 0;
  // Whether the back key shows the game's own exit prompt.
  virtual bool KeyboardBACK() = 0;
  virtual void setData(const std::string& type, const Value& data) = 0;
};
