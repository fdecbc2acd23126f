#include "sdk/device/AndroidHelper.h"

#include "core/Lan.h"
#include "core/rtools/Device.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "sdk/device/Android.h"
#include "sdk/device/AndroidGetVersion.h"

namespace {

constexpr uint32_t kTextOk = 1052;

Android& device() { return Android::getInstance(); }

}  // namespace

std::string AndroidHelper::getHostIP(const std::string& host) { return device().getHostIP(host); }

std::string AndroidHelper::getDeviceId() { return device().getImei() + "_0_0_android"; }

void AndroidHelper::alert(const std::string& title, const std::string& content, Action yesCallback) {
  device().alert2(title, content, std::move(yesCallback), Lan::t(kTextOk));
}

void AndroidHelper::select(const std::string& title, const std::string& content, Action yesCallback,
                           Action noCallback) {
  device().select(title, content, std::move(yesCallback), std::move(noCallback));
}

void AndroidHelper::exitGame() { RTools::exit(); }

void AndroidHelper::downloadAndUpdate(const std::string& url) {
  device().getUpdateManager(url, concat("temp_", Loop::wallClock(), ".apk"));
}

void AndroidHelper::openWaiting(const std::string& title, const std::string& content) {
  device().openWaiting(title, content);
}

void AndroidHelper::closeWaiting() { device().closeWaiting(); }

void AndroidHelper::log(const std::string& msg, const std::string&, const std::string&) {
  device().log("error", "velmora", msg);
}

std::vector<std::string> AndroidHelper::getVersion() {
  return split(AndroidGetVersion::getInstance().getVersion(), ".");
}
