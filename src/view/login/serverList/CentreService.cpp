/*
 * Asks the centre service for the server list and turns the answer's text into records. The two
 * steps are separate: the caller takes the text from its answer handler to readServers.
 */
#include "view/login/serverList/CentreService.h"

#include "core/ConfigManager.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "server/PHPPlatformServer.h"

void CentreService::requestServers(int edition, TextHandler onAnswer, TextHandler onFailure) {
  PHPPlatformServer(std::move(onAnswer), std::move(onFailure))
      .sendData(
          ConfigManager::ServerURL,
          {{"test", concat(ConfigManager::TEST)}, {"app_type", concat(edition)}, {"version", ConfigManager::version}});
}

std::optional<std::vector<ServerItemData>> CentreService::readServers(const std::string& answer) {
  // Text that does not parse ends in the same nullopt as an answer without a list, while an empty
  // list gives an empty vector.
  const Value content = Json::parseLenient(answer).valueOr();
  if (!content["list"].isContainer()) return std::nullopt;
  std::vector<ServerItemData> servers;
  for (const Value& row : content["list"]) {
    ServerItemData& server = servers.emplace_back();
    server.setServerInfo(row);
    server.version = content["version"].toString();
  }
  return servers;
}
