// What the server channels need from the model and the screens.
#pragma once

#include <string>

#include "platform/base/Object.h"
#include "platform/base/Port.h"
#include "platform/data/Value.h"

// The player, as the push socket presents them.
struct SocketIdentity {
  int uid = 0;
  int sex = 0;
  int userStatus = 0;
  std::string name;
  std::string achievementName;
};

namespace ServerPorts {

// A dialog with one OK button, over everything. The lifetime is over when the dialog has gone.
inline Port<Lifetime(const std::string& html, Action onOk)> showForcedDialog;
// The central handling of result codes.
inline Port<void(int code, const std::string& message)> showResult;
// Opens the item-use offer of a refused call's "tips_msg"; false when the reply has none.
inline Port<bool(const Value& reply)> offerItemUse;

inline Port<SocketIdentity()> identity;

// The chat model and window.
inline Port<void(const Value& record, bool forSelf)> receiveMess;
inline Port<void(const std::string& text)> receiveSysMsg;
inline Port<void(const std::string& text)> appendLocalSys;
inline Port<int(const std::string& name)> playerIdByName;

}  // namespace ServerPorts
