/*
 * Forwards each call to the dialog's own way of opening, so callers need neither dialog's header.
 */
#include "view/ui/allianceActivity/AllianceActivities.h"

#include "view/ui/allianceActivity/AllianceTask.h"
#include "view/ui/allianceActivity/market/AllianceMarket.h"

namespace AllianceActivities {

void openTask() { AllianceTask::open(); }

void openMarket() { AllianceMarket::getInstance().show(); }

}  // namespace AllianceActivities
