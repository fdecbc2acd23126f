// The kind of device, as its operating system describes it.
#pragma once

#include <string_view>

namespace DeviceType {

inline constexpr std::string_view ITOUCH = "itouch";
inline constexpr std::string_view IPAD3 = "ipad3";
inline constexpr std::string_view IPAD2 = "ipad2";
inline constexpr std::string_view IPAD = "ipad";
inline constexpr std::string_view IPHONE = "iphone";
inline constexpr std::string_view IPHONE3 = "iphone3";
inline constexpr std::string_view IPHONE4 = "iphone4";
inline constexpr std::string_view DESKTOP = "desktop";
inline constexpr std::string_view MISC = "misc";  // Android devices among them.

std::string_view classify(std::string_view systemDescription, double dotsPerInch);
// This device's kind, worked out once for the run.
std::string_view getType();
bool isIOS();

}  // namespace DeviceType
