// On iOS, subscribes to remote notifications and registers the device's token with the centre service.
#pragma once

#include <string>

#include "platform/base/Ref.h"

class NotificationService;

class AppleNotifactionService {
 public:
  // The first use subscribes.
  static AppleNotifactionService& getInstance() { return singleton<AppleNotifactionService>(); }
  AppleNotifactionService();

  // Posts the stored token if that is due, once the stored record has an account and a server too.
  void gotoServer();

  bool send = false;  // The token has yet to be posted.

 private:
  void onToken(const std::string& token);

  Ref<NotificationService> notifier_;
};
