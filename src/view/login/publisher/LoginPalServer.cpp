/*
 * Sends name checks and registrations to the account address in the settings and reads the
 * registration's verdict from the answer.
 */
#include "view/login/publisher/LoginPalServer.h"

#include "core/ConfigManager.h"
#include "core/Settings.h"
#include "server/PHPPlatformServer.h"

void LoginPalServer::getName(const std::string& name, TextHandler callBack) {
  PHPPlatformServer(std::move(callBack), onNoAnswer, false)
      .sendData(ConfigManager::settings().accountUrl + "user/verify", {{"name", name}});
}

void LoginPalServer::regist(const std::string& name, const std::string& password, const std::string& repeated,
                            const std::string& source, TextHandler callBack) {
  PHPPlatformServer(std::move(callBack), onNoAnswer, false)
      .sendData(ConfigManager::settings().accountUrl + "user/lpRegister",
                {{"name", name}, {"password", password}, {"repassword", repeated}, {"f", source}});
}

std::optional<std::string> LoginPalServer::refusalIn(const Value& answer) const {
  // Only the text "true" counts as success. Otherwise the error text is returned even when it is
  // empty, which the registration form replaces with a message of its own.
  if (answer["result"] == Value("true")) return std::nullopt;
  return answer["error_info"].toString();
}
