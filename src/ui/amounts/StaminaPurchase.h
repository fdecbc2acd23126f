// Buying stamina for gold: asks the server for the price, lets the player confirm it, and books the purchase.
#pragma once

#include <cstdint>
#include <string>

namespace StaminaPurchase {

// `question` is a language text that takes the amount of stamina. With a key, the player may ask not to be asked again.
void offer(uint32_t question, const std::string& dontAskKey = {});

}  // namespace StaminaPurchase
