// Edition 10's choice between the store's offers and the publisher's own payment.
#pragma once

#include "platform/base/Job.h"

namespace IosYuenanBuyGoldSelect {

// Asks the publisher whether this device may choose. If not, or without an answer, goes straight to `openStore`.
void open(Action openStore);

}  // namespace IosYuenanBuyGoldSelect
