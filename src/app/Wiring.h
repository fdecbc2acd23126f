// Connects the ports of the earlier folders to the features behind them.
#pragma once

void wirePorts();

// Each file of app/wiring/ holds one of these, and wirePorts() runs them all. No two may wire the same port.
//
//   const Wiring kChat([] { ServerPorts::receiveSysMsg.wire(ChatData::receiveSysMsg); });
struct Wiring {
  explicit Wiring(void (*wire)());
};
