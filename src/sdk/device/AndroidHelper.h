// The device helper of the Android editions.
#pragma once

#include "core/channel/IHelper.h"

class AndroidHelper : public IHelper {
 public:
  std::string getHostIP(const std::string& host) override;
  std::string getDeviceId() override;
  void googlePing(const std::string&, const std::string&, const std::string&) override {}
  void alert(const std::string& title, const std::string& content, Action yesCallback) override;
  void select(const std::string& title, const std::string& content, Action yesCallback, Action noCallback) override;
  void exitGame() override;
  void downloadAndUpdate(const std::string& url) override;
  void openWaiting(const std::string& title, const std::string& content) override;
  void closeWaiting() override;
  // Always as an error under the game's own tag.
  void log(const std::string& msg, const std::string& level, const std::string& tag) override;
  std::vector<std::string> getVersion() override;
};
