// The wrapper of the iOS extension that ends the process, which that system offers no call for.
#pragma once

#include "platform/device/NativeExtension.h"

class IosKiller : public NativeExtension {
 public:
  static constexpr char kId[] = "com.Brenlo.ane.zop.tx.ioskiller";

  static IosKiller& instance() { return singleton<IosKiller>(); }
  IosKiller() : NativeExtension(kId) {}

  void iosKiller() { call("zopexitprocess"); }
};
