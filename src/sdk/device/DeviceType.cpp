#include "sdk/device/DeviceType.h"

#include "platform/data/Strings.h"
#include "platform/device/Device.h"

namespace DeviceType {
namespace {

constexpr std::string_view MAC = "mac";
constexpr std::string_view WINDOWS = "windows";
constexpr double kCoarsePhoneDensity = 300;

}  // namespace

std::string_view classify(std::string_view systemDescription, double dotsPerInch) {
  const std::string text = toLower(systemDescription);
  for (const std::string_view tablet : {IPAD3, IPAD2, IPAD}) {
    if (contains(text, tablet)) return tablet;
  }
  if (contains(text, IPHONE)) return dotsPerInch > kCoarsePhoneDensity ? IPHONE4 : IPHONE3;
  if (contains(text, ITOUCH)) return ITOUCH;
  return contains(text, MAC) || contains(text, WINDOWS) ? DESKTOP : MISC;
}

std::string_view getType() {
  static const std::string_view type = classify(Device::systemDescription(), Device::screenDensity());
  return type;
}

bool isIOS() { return getType() != DESKTOP && getType() != MISC; }

}  // namespace DeviceType
