/*
 * Forwards subscriptions to the native notifier and sorts its status events into handler calls.
 * Where no styles are supported, the constructor leaves the handlers empty and nothing is
 * subscribed.
 */
#include "sdk/push/NotificationService.h"

#include "platform/data/Json.h"
#include "platform/display/Stage.h"

NotificationService::NotificationService(NotificationHandlers handlers, Arg<Object> stage) : NativeExtension(kId) {
  if (!suppportNotication()) return;
  handlers_ = std::move(handlers);
  if (stage) listen(stage, Stage::kActivate, [this] { call("subscribe"); });
}

void NotificationService::subscribe(const std::optional<std::vector<std::string>>& styles) {
  // Only an absent list gets the three defaults; an empty one is passed on as it is.
  if (suppportNotication()) call("subscribe", {styles ? Value(*styles) : Value::list({"alert", "badge", "sound"})});
}

void NotificationService::destroy() {
  dispose();
  handlers_ = {};
}

void NotificationService::onStatus(const NativeStatus& status) {
  const NotificationHandlers handlers = handlers_;  // One of them may destroy the service.
  // A known code without its handler is dropped here and doesn't fall through to onError.
  if (status.code == "token") {
    if (handlers.onToken) handlers.onToken(status.level);
  } else if (status.code == "notification") {
    if (handlers.onNotification) handlers.onNotification(Json::parse(status.level).valueOr());
  } else if (handlers.onError) {
    handlers.onError(status.level, status.code);
  }
}
