// The tour opens a screen that the player reaches over the city by the city's own icons, as he would: what was left
// over the city first goes.
#include "drive/Tour.h"

#include <gtest/gtest.h>

#include "core/FeatureKeys.h"
#include "core/scene/SystemEventManager.h"
#include "drive/Journey.h"
#include "sdk/desktop/DesktopKits.h"

namespace {

// The notice of a payment that went nowhere on this computer lies over the city's event icon till it is closed.
TEST(Tour, ClosesThePaymentNoticeOverTheCityBeforeItsIconsOpenTheBirdStore) {
  drive::Journey journey;
  journey.run("start screen=1024x768");
  DesktopKits::showPayment("Order 1");
  journey.run("wait 500ms\nsee class:KitDialog");
  drive::enterScreen(journey, FeatureKeys::ARCHERY_UI);
  EXPECT_TRUE(SystemEventManager::getInstance().isOnStage(FeatureKeys::ARCHERY_UI));
  journey.run("see-no class:KitDialog");
}

}  // namespace
