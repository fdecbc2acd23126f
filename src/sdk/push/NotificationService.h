// The wrapper of the platform's remote notifier: subscribes, and passes on the token, notifications and errors.
#pragma once

#include <optional>
#include <vector>

#include "platform/device/NativeExtension.h"

struct NotificationHandlers {
  std::function<void(const std::string& token)> onToken;
  std::function<void(const Value& data)> onNotification;
  std::function<void(const std::string& level, const std::string& code)> onError;
};

class NotificationService : public NativeExtension {
 public:
  // The notifier reports "token" with the token, "notification" with JSON text, and any other code as an error.
  static constexpr char kId[] = "velmora.remoteNotifier";

  // With a stage, each return from the background subscribes again.
  explicit NotificationService(NotificationHandlers handlers, Arg<Object> stage = nullptr);

  bool suppportNotication() const { return !call("supportedStyles").empty(); }
  // Without a list: alert, badge and sound.
  void subscribe(const std::optional<std::vector<std::string>>& styles = {});
  void unsubscribe() { call("unsubscribe"); }
  void destroy();

 private:
  void onStatus(const NativeStatus& status) override;

  NotificationHandlers handlers_;
};
