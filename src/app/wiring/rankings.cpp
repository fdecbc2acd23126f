// The flowers that the chat and the friends list give, and the wandering counts that a refusal offers.
#include "app/Wiring.h"
#include "view/ResultCodes.h"
#include "view/chat/ChatPorts.h"
#include "view/ui/sendFlowers/SendFlowersUI.h"
#include "view/ui/yunyou/YunYouUI.h"

namespace {

const Wiring kRankings([] {
  ChatPorts::giveFlowers.wire(
      [](const std::string& name) { SendFlowersUI::getInstance().showPanel(SendFlowersUI::kGive, name); });
  ResultCodes::buyWanderingTurns.wire([] { YunYouUI::getInstance().buyOkFun(); });
});

}  // namespace
