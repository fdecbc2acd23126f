// The chat behind the push socket.
#include "app/Wiring.h"
#include "server/ServerPorts.h"
#include "view/chat/ChatBox.h"
#include "view/chat/ChatData.h"

namespace {

// The instances are looked up when a call arrives, so wiring alone creates neither the chat's data
// nor its box.
const Wiring kChat([] {
  ServerPorts::receiveMess.wire(
      [](const Value& record, bool forSelf) { ChatData::getInstance().receiveMess(record, forSelf); });
  ServerPorts::receiveSysMsg.wire([](const std::string& text) { ChatData::getInstance().receiveSysMsg(text); });
  // Local lines go straight to the box, while received ones pass through ChatData.
  ServerPorts::appendLocalSys.wire([](const std::string& text) { ChatBox::getInstance().appendLocalSys(text); });
  ServerPorts::playerIdByName.wire([](const std::string& name) { return ChatData::getInstance().idOf(name); });
});

}  // namespace
