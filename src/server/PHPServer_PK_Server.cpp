/*
 * Passes this channel's refusals to PHPServer's result handling, without trying the item offer.
 */
#include "server/PHPServer_PK_Server.h"

#include "server/PHPServer.h"

void PHPServer_PK_Server::handleRefusal(const Value& reply) {
  PHPServer::getInstance().showMsg(reply["result"].toInt(), reply["error_msg"].toString());
}
