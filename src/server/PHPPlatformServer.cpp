/*
 * Sends form requests over HTTP and hands the answer's text, or the failure, to the handlers the
 * object was made with. Calls by name become three form fields and take the same path. Reading the
 * JSON envelope of an answer is a separate step, which sendData leaves to the handler.
 */
#include "server/PHPPlatformServer.h"

#include "core/Lan.h"
#include "platform/base/Loop.h"
#include "platform/data/Json.h"
#include "platform/io/Http.h"
#include "server/ServerPorts.h"

void PHPPlatformServer::sendData(const std::string& url, const Form& pare, Method method) const {
  // The callback holds a copy of the whole object, so a temporary may send and vanish before the
  // answer comes.
  const auto finish = [request = *this, url, pare](const Http::Response& response) {
    if (response.ok()) return request.callFun_(toText(response.body));
    request.errorFun_(response.error, url, pare);
    if (request.showError_) ServerPorts::showForcedDialog(Lan::t(Lan::kNetworkError), nullptr);
  };
  if (pare.empty() || method == Method::Get) {
    Http::get(Loop::forever(), withQuery(url, pare), finish);
  } else {
    Http::postForm(Loop::forever(), url, pare, finish);
  }
}

void PHPPlatformServer::sendGameData(const std::string& url, const std::string& cmd, const Value::List& args) const {
  // Without a point, the whole of `cmd` becomes the class and the method stays empty.
  const size_t point = cmd.find('.');
  const std::string method = point == std::string::npos ? "" : cmd.substr(point + 1);
  sendData(url, {{"class", cmd.substr(0, point)}, {"method", method}, {"args", join(args, "&")}});
}

PHPGameData PHPPlatformServer::GameDataProcess(const std::string& text) {
  const Result<Value> answer = Json::parseLenient(text);
  if (!answer || answer->isNull()) return {.result = PHPGameData::kNotJson, .error_msg = "josn error"};
  return {(*answer)["result"].toInt(), (*answer)["error_msg"].toString(), (*answer)["content"]};
}
