// Holds the edition's channel adapter, which the edition entry installs before start-up.
#pragma once

#include <memory>

#include "core/channel/ChainSDkBase.h"

struct ChainAdSdkManager {
  ChainAdSdkManager() = delete;

  static inline std::shared_ptr<IChainAdSdkManager> SDKManager = std::make_shared<ChainSDkBase>();
};
