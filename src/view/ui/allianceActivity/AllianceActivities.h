// Opens the alliance activities that are dialogs rather than registered screens.
#pragma once

namespace AllianceActivities {

// A new task dialog each time.
void openTask();
// The one honour market.
void openMarket();

}  // namespace AllianceActivities
