/*
 * Answers from the device type, the system description and the edition, and asks the channel
 * adapter before the application ends.
 */
#include "core/rtools/Device.h"

#include "core/ConfigManager.h"
#include "core/channel/ChainAdSdkManager.h"
#include "core/channel/IosKiller.h"
#include "core/rtools/Format.h"
#include "platform/base/Loop.h"
#include "platform/data/Pattern.h"
#include "platform/device/Device.h"

namespace {

constexpr int kFirstIosWithVoiceChat = 6'000'000;

}  // namespace

namespace RTools {

void exit() {
  if (!ChainAdSdkManager::SDKManager->closeGame()) return;
  ConfigManager::deviceType == kDeviceIos ? IosKiller::instance().iosKiller() : Loop::quit();
}

// Missing parts count as 0, so "OS 12.1" gives 12,001,000. A number with more than three parts
// gives 0, as does a description without a match.
int getIOSVersion() {
  const auto match = Pattern(R"(OS +([\d.]+))").find(Device::systemDescription());
  if (!match) return 0;
  std::vector<int> parts = splitInts((*match)[1], ".");
  if (parts.size() > 3) return 0;
  parts.resize(3);
  return toInt(parts[0] * 1e6 + parts[1] * 1e3 + parts[2]);
}

// Devices other than iOS pass without a version check; on iOS an unreadable version is 0 and so
// refuses.
bool isOpenIOSYuliao() { return ConfigManager::deviceType != kDeviceIos || getIOSVersion() >= kFirstIosWithVoiceChat; }

bool canShowWeibo() { return !contrastToInt(ConfigManager::APP_type, {5, 6, 13}); }

}  // namespace RTools
