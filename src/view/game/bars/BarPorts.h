// The windows without a registry key that the bars open. Each feature wires its own in app/wiring/.
#pragma once

#include "platform/base/Port.h"

class Sprite;

namespace BarPorts {

inline Port<void(Sprite& panelLayer)> openPawnShopChooser;
inline Port<void()> openGiftCode;
inline Port<void()> openFirstTopUpGift;
inline Port<void()> openTimedEvents;
inline Port<void()> openQuestionnaire;
inline Port<void()> openMonthCard;

}  // namespace BarPorts
