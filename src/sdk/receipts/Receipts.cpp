/*
 * Starts the pollers a login needs and stops the login-bound ones at log-out. GoldPMManager and
 * GoldOtherPMManager are stopped here but not started, so whoever uses them has to start them.
 */
#include "sdk/receipts/Receipts.h"

#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "sdk/receipts/ChainAdGoldPoll.h"
#include "sdk/receipts/GoldLoop.h"
#include "sdk/receipts/GoldOtherPMManager.h"
#include "sdk/receipts/GoldPMManager.h"
#include "sdk/receipts/GoldQ7Manager.h"

void Receipts::startAfterLogin() {
  if (ConfigManager::APP_type == kQ7Edition) GoldQ7Manager::instance().start();
  ChainAdGoldPoll::instance().start();
  GoldLoop::instance().start();
}

void Receipts::stopAtLogOut() {
  GoldQ7Manager::instance().stop();
  GoldPMManager::instance().stop();
  ChainAdGoldPoll::instance().stop();
  GoldOtherPMManager::instance().stop();
}
