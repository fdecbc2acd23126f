/*
 * Asks the game server for the offers on construction and turns the answer's rows into a
 * BuyGoldPanelShow, whose buttons end in charge.
 */
#include "sdk/topUp/ChainAdGoldList.h"

#include "core/ConfigManager.h"
#include "core/channel/ChainAdSdkManager.h"
#include "model/UserDataManager.h"
#include "platform/data/Numbers.h"
#include "sdk/topUp/BuyGoldPanelShow.h"
#include "server/PHPServer.h"

ChainAdGoldList::ChainAdGoldList() : RSprite(true) {
  Value::List arguments = {playerId(), ConfigManager::appUser};
  if (ConfigManager::PalMo) arguments.push_back(ChainAdSdkManager::SDKManager->getInfo("")["uuid"]);
  const auto onAnswer = guard(
      [this](const Value& rows) { add<BuyGoldPanelShow>(std::vector<GoldOffer>(rows.begin(), rows.end()), charge); });
  PHPServer::getInstance().sendData("StoreService.itemList", arguments, {.success = onAnswer});
}

void ChainAdGoldList::charge(const GoldOffer& offer) {
  // The price goes as a whole number; the row goes along entire, so fields that GoldOffer does not
  // name still reach the adapter.
  ChainAdSdkManager::SDKManager->buy(toInt(offer.price), offer.row);
}
