/*
 * Posts a named call as an AMF0 envelope and sorts the outcome. The answer goes from sendData to
 * receive, which checks the envelope, and on to handleReply, which reads the result code. The
 * caller's handlers come first; without them a success becomes an event, a refusal goes to the
 * subclass and a failure opens a dialog.
 */
#include "server/RemoteChannel.h"

#include "core/Lan.h"
#include "platform/base/Log.h"
#include "platform/data/Amf0.h"
#include "platform/io/Http.h"
#include "server/ServerPorts.h"

namespace {

Lifetime showNetworkError() { return ServerPorts::showForcedDialog(Lan::t(Lan::kNetworkError), nullptr); }

// Unlike reportFailedCall, this opens a new dialog for each fault that the caller does not handle.
void reportFault(const std::string& description, const CallHandlers& handlers) {
  if (handlers.systemError) return handlers.systemError(description);
  showNetworkError();
}

}  // namespace

void RemoteChannel::connect(std::string gatewayUrl) {
  // The old calls end before the count starts again, so the next call can be "/1" without meeting
  // the answer to an earlier "/1".
  endJobs();
  gatewayUrl_ = std::move(gatewayUrl);
  callCount_ = 0;
}

void RemoteChannel::sendData(const std::string& command, const Value::List& params, CallHandlers handlers) {
  // A call that is not sent runs none of its handlers, `ended` included.
  if (command.empty()) return;
  if (gatewayUrl_.empty()) return Log::line(command + " was not sent: there has been no login");

  const Amf0::Envelope call{.messages = {{command, concat("/", ++callCount_), Value(params)}}};
  Http::post(*this, gatewayUrl_, Amf0::kContentType, Amf0::encodeEnvelope(call),
             [this, command, handlers = std::move(handlers)](const Http::Response& response) {
               // Runs before the outcome is looked at, so it comes first after a success and a
               // failure alike.
               if (handlers.ended) handlers.ended();
               if (!response.ok()) return reportFailedCall(response.error, handlers);
               receive(response.body, command, handlers);
             });
}

void RemoteChannel::receive(ByteView body, const std::string& command, const CallHandlers& handlers) {
  const Result<Amf0::Envelope> envelope = Amf0::decodeEnvelope(body);
  if (!envelope) return reportFault(envelope.error(), handlers);
  if (envelope->messages.empty()) return reportFailedCall("the gateway gave no answer", handlers);

  const Amf0::Message& answer = envelope->messages.front();
  // A target such as "/3/onResult" marks a reply; with another ending the body is read as a fault
  // with a description.
  if (!answer.target.ends_with("/onResult")) return reportFault(answer.body["description"].toString(), handlers);
  if (!answer.body.isObject()) return reportFault("the answer is not a reply", handlers);
  handleReply(answer.body, command, handlers);
}

void RemoteChannel::handleReply(const Value& reply, const std::string& command, const CallHandlers& handlers) {
  const int result = reply["result"].toInt();
  if (result == 0) {
    if (handlers.success) return handlers.success(command, reply["content"]);
    NetPHPEvent event;
    event.command = command;
    event.content = reply["content"];
    dispatch(NET_SERVER_CALLBACK, event);
    return;
  }

  const std::string message = reply["error_msg"].toString();
  // A message that starts with '@' passes by the caller's error handler and goes to handleRefusal.
  if (handlers.error && !message.starts_with('@')) {
    handlers.error(command, result, message);
  } else {
    handleRefusal(reply);
  }
  // Follows whichever of the two branches took the refusal.
  handlers.noticeError(command, result, message);
}

// When the server is out of reach every call in flight fails, and one dialog says enough.
void RemoteChannel::reportFailedCall(const std::string& description, const CallHandlers& handlers) {
  if (handlers.systemError) return handlers.systemError(description);
  if (!errorDialog_.alive()) errorDialog_ = showNetworkError();
}
