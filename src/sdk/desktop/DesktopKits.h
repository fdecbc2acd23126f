// What the desktop puts behind the native seam, where a phone has its channel's kits. It vouches for nobody and takes
// no money: a token is for the game server to accept, and gold comes only with the server's push.
#pragma once

#include <string>

namespace DesktopKits {

inline constexpr char kKoreanKitId[] = "velmora.koreanPublisher";

void install();
void showPayment(const std::string& order);

}  // namespace DesktopKits
