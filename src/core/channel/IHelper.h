// The device helper: native dialogs, the device's id and its system version. Not every device has one.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Job.h"

class IHelper {
 public:
  virtual ~IHelper() = default;

  virtual std::string getHostIP(const std::string& host) = 0;
  virtual std::string getDeviceId() = 0;
  // Reports a conversion to an advertising network.
  virtual void googlePing(const std::string& conversion, const std::string& label, const std::string& value) = 0;
  virtual void alert(const std::string& title, const std::string& content, Action yesCallback = nullptr) = 0;
  virtual void select(const std::string& title, const std::string& content, Action yesCallback = nullptr,
                      Action noCallback = nullptr) = 0;
  virtual void exitGame() = 0;
  virtual void downloadAndUpdate(const std::string& url) = 0;
  virtual void openWaiting(const std::string& title, const std::string& content) = 0;
  virtual void closeWaiting() = 0;
  virtual void log(const std::string& msg, const std::string& level = "error", const std::string& tag = "velmora") = 0;
  // The system version, split at its points.
  virtual std::vector<std::string> getVersion() = 0;
};
