#include "model/drop/DropItem.h"

#include "model/UserDataManager.h"

bool DropItem::credit() const { return UserDataManager::getInstance().updateSingleAdd(type, num); }
