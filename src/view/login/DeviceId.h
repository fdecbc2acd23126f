// The device's id, as the game server is told it.
#pragma once

#include <string>

#include "core/GameManager.h"
#include "core/channel/IHelper.h"

inline std::string deviceId() { return GameManager::helper ? GameManager::helper->getDeviceId() : "windows"; }
