// The default channel adapter, which does nothing and never calls back. An edition's adapter overrides what it needs.
#pragma once

#include "core/channel/IChainAdSdkManager.h"

// Gives each call of the interface a harmless answer, so that an adapter need only override what
// its channel supports. Callbacks are dropped, so a flow that waits for one needs an override. The
// yes-or-no questions answer true, which leaves switching servers, ending the process and the exit
// prompt to the game.
class ChainSDkBase : public IChainAdSdkManager {
 public:
  void init(Action = nullptr) override {}
  void login(PassportReply, Action, const ServerItemData&) override {}
  void buy(int, const Value& = {}) override {}
  void logout(Action = nullptr) override {}
  void checkVersion(Action = nullptr) override {}
  void userEnter(Action = nullptr) override {}
  void ad() override {}
  void settingUserInfo(CBigImages&, RSprite&) override {}
  void closeSetting() override {}
  // A null value, whatever type is asked for.
  Value getInfo(const std::string&, const Value& = {}) override { return nullptr; }
  void reportActivateEvent(const Value& = {}) override {}
  void reportLoginEvent(const Value& = {}) override {}
  void userNowRegister(const Value& = {}) override {}
  bool isGameSelectServerList() override { return true; }
  bool closeGame() override { return true; }
  bool KeyboardBACK() override { return true; }
  void setData(const std::string&, const Value&) override {}
};
