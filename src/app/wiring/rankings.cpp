// The flowers that the chat and the friends list give.
#include "app/Wiring.h"
#include "view/chat/ChatPorts.h"
#include "view/ui/sendFlowers/SendFlowersUI.h"

namespace {

const Wiring kRankings([] {
  ChatPorts::giveFlowers.wire(
      [](const std::string& name) { SendFlowersUI::getInstance().showPanel(SendFlowersUI::kGive, name); });
});

}  // namespace
