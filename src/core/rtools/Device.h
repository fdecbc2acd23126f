// What the device and the edition allow, and ending the application.
#pragma once

namespace RTools {

// Ends the application, unless the channel adapter objects.
void exit();

// major * 1,000,000 + minor * 1,000 + patch; 0 when the system's description holds no version.
int getIOSVersion();
// Whether voice chat may run.
bool isOpenIOSYuliao();

bool canShowWeibo();
inline bool canShowWeixin() { return false; }

}  // namespace RTools
