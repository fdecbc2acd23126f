// What the login road and the settings panel ask of other features. Each feature wires its own in app/wiring/.
#pragma once

#include <string>

#include "platform/base/Job.h"
#include "platform/base/Port.h"

struct ServerItemData;

// What the Korean publisher's kit gives for a login.
struct KoreanTicket {
  std::string token;
  std::string instanceId;
  std::string deviceKey;
};

namespace LoginPorts {

// The channel.
inline Port<void(std::function<void(const KoreanTicket&)> done)> logInToKoreanPublisher;
inline Port<void(bool accountChanged)> sendPushToken;  // With the stored record, which is saved by then.
inline Port<void()> startReceiptQueues;

inline Port<void(int playerId)> setFlowerKing;
inline Port<void()> clearStoryLeftovers;

}  // namespace LoginPorts
