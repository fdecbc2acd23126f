/*
 * Reads and writes the current player's text by request, passing what was read to the receiver.
 */
#include "model/UserRecordService.h"

#include "model/UserDataManager.h"
#include "server/PHPServer.h"

void UserRecordService::getData() const {
  // The callbacks are copied into the handlers, so the service object may be gone before the
  // answer comes.
  const auto deliver = [callFun = callFun_](const Value& content) {
    if (callFun) callFun(content["result"].toString());
  };
  const auto failed = [onFailed = onFailed_] {
    if (onFailed) onFailed();
  };
  PHPServer::getInstance().sendData("UserRecordService.get", {playerId()},
                                    {.success = deliver, .error = [] {}, .noticeError = failed, .systemError = failed});
}

void UserRecordService::setData(const std::string& data) const {
  PHPServer::getInstance().sendData("UserRecordService.set", {playerId(), data}, {.success = [] {}, .error = [] {}});
}
