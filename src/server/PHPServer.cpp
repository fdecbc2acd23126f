/*
 * Points the channel at the player's server and settles refused calls: the item offer is tried
 * first, and only a reply without one goes on to the result handling.
 */
#include "server/PHPServer.h"

#include "core/ConfigManager.h"
#include "server/ServerPorts.h"

void PHPServer::init(const std::string& para) {
  connect("http://" + ConfigManager::serverURL + "/amf/gateway.php" + para);
}

void PHPServer::showMsg(int code, const std::string& msg) { ServerPorts::showResult(code, msg); }

void PHPServer::handleRefusal(const Value& reply) {
  if (!ServerPorts::offerItemUse(reply)) showMsg(reply["result"].toInt(), reply["error_msg"].toString());
}
