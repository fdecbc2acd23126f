// The channel adapter where no publisher's kit exists: it is always ready, and logs in with the passport alone.
#pragma once

#include "core/channel/ChainSDkBase.h"

class DesktopChannel : public ChainSDkBase {
 public:
  void init(Action callFun = nullptr) override;
  void checkVersion(Action callFun = nullptr) override;
  void login(PassportReply PHPcallFun, Action PHPerrorFun, const ServerItemData& data) override;
  void buy(int amount, const Value& data) override;
  Value getInfo(const std::string& type, const Value& data) override;
};
