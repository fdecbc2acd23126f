/*
 * Stores the voyage counters by key and announces each call with an event, raised after the store
 * so that listeners read the new value.
 */
#include "view/scene/voyage/dataModel/VoyageDataManager.h"

#include "platform/data/Numbers.h"

void VoyageDataManager::updateSingle(std::string_view key, double value) {
  store(key, value, false);
  emit(VOYAGE_DATA_CHANGE);
}

void VoyageDataManager::updateSingleAdd(std::string_view key, double change) {
  store(key, change, true);
  emit(VOYAGE_DATA_CHANGE);
}

// With 5 held, a value of 3 gives 3 when set and 8 when added. Tickets keep their fractions; the
// other counters become whole numbers. An unknown key changes nothing.
void VoyageDataManager::store(std::string_view key, double value, bool add) {
  const auto whole = [&](int& field) { field = toInt(add ? field + value : value); };
  if (key == HANGHAILING) {
    whole(hanghailing);
  } else if (key == ZAIZHONG) {
    whole(zaizhong);
  } else if (key == TYPE_CTRL_TICKETS) {
    whole(ctrlTickets);
  } else if (key == TYPE_TICKETS) {
    tickets = add ? tickets + value : value;
  }
}
