/*
 * Puts the player's id ahead of a request's own arguments: a renewal with {2} is sent as [uid, 2].
 */
#include "view/ui/market/MarketProxy.h"

#include "model/UserDataManager.h"
#include "ui/message/RCircleLoading.h"

void MarketProxy::request(const std::string& name, const Value::List& extra, CallHandlers handlers) {
  Value::List arguments{playerId()};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  RCircleLoading::send(name, arguments, std::move(handlers));
}
