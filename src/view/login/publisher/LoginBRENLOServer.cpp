/*
 * Registers an account with a signed GET request and reads the verdict from the answer. The name
 * travels as the e-mail field; the repeated password and the source are not used.
 */
#include "view/login/publisher/LoginBRENLOServer.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/Settings.h"
#include "platform/data/Digest.h"
#include "platform/data/Strings.h"
#include "server/PHPPlatformServer.h"
#include "view/login/publisher/UUID.h"

std::string LoginBRENLOServer::getSignature(Form fields) {
  // Sorting makes the signature independent of the order in which fields were added: b=2 and a=1
  // are joined as a=1&b=2, then the key is appended and the whole hashed.
  std::ranges::sort(fields);
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) pairs.push_back(name + "=" + value);
  return md5Hex(join(pairs, "&") + ConfigManager::settings().accountSigningKey);
}

void LoginBRENLOServer::regist(const std::string& name, const std::string& password, const std::string&,
                               const std::string&, TextHandler callBack) {
  const Settings& settings = ConfigManager::settings();
  Form fields = {
      {"uuid", UUID().create()}, {"email", name}, {"password", password}, {"game_id", settings.accountGameId}};
  // The signature is added last because it must not cover itself.
  fields.emplace_back("verify", getSignature(fields));
  PHPPlatformServer(std::move(callBack), onNoAnswer, false)
      .sendData(settings.accountUrl + "gameInterFace/default/register", fields, PHPPlatformServer::Method::Get);
}

std::optional<std::string> LoginBRENLOServer::refusalIn(const Value& answer) const {
  // Without a usable status the default of -1 makes the answer a refusal.
  if (answer["status"].toInt(-1) == 0) return std::nullopt;
  return answer["desc"].toString();
}
