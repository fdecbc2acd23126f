// The pagoda's purchase of a life with gold, which the floor panel and the sweep offer when no life is left.
#pragma once

#include "platform/base/Ref.h"

class PAlertPanel;

namespace pagoda {

inline constexpr char SERVICE_BUY_LIFE[] = "TowerService.buyLife";

// Asks the price, confirms it and buys; the new heart blinks. The floor panel shows the busy indicator over the
// purchase, the sweep does not.
void buyLife(bool withBusyIndicator);
// Before a fight or a sweep: with no life left, closes the panel's dialog, offers a life and says true.
bool offerLifeWhenNone(const Weak<PAlertPanel>& dialog, bool withBusyIndicator);

}  // namespace pagoda
