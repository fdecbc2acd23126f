// The reward windows that the top bar opens without a registry key.
#include "app/Wiring.h"
#include "view/game/bars/BarPorts.h"
#include "view/ui/cdKey/AlertCDKey.h"
#include "view/ui/firstMoneyGift/FirstMoneyGift.h"
#include "view/ui/yueka/Yueka.h"

namespace {

const Wiring kProgress([] {
  BarPorts::openGiftCode.wire([] { AlertCDKey::getInstance().show(); });
  BarPorts::openFirstTopUpGift.wire([] { make<FirstMoneyGift>(); });
  BarPorts::openMonthCard.wire([] { Yueka::getInstance().show(); });
});

}  // namespace
