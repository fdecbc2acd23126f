// The wrapper of the extension that tells the Android system's version.
#pragma once

#include "platform/device/NativeExtension.h"

class AndroidGetVersion : public NativeExtension {
 public:
  static constexpr char kId[] = "velmora.systemVersion";

  static AndroidGetVersion& getInstance() { return singleton<AndroidGetVersion>(); }
  AndroidGetVersion() : NativeExtension(kId) {}

  std::string getVersion() { return call("getVersion").toString(); }
};
