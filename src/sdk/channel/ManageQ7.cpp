/*
 * Hands the edition's id, key and orientation to the store kit.
 */
#include "sdk/channel/ManageQ7.h"

#include "core/ConfigManager.h"
#include "core/Settings.h"

void ManageQ7::into() {
  call("setAppId", {ConfigManager::settings().appIdQ7});
  call("setAppKey", {ConfigManager::settings().appKeyQ7});
}

void ManageQ7::setScreenOrientation(int orientation) {
  // Auto-rotation goes off before the orientation is fixed.
  call("setAutoRotation", {false});
  call("setScreenOrientation", {orientation});
}
