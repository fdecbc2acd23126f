#include "model/drop/DropItem.h"

#include <algorithm>
#include <cmath>

#include "model/UserDataManager.h"

bool DropItem::credit() {
  auto& player = UserDataManager::getInstance();
  const double before = player.getSingle(type);
  if (!player.updateSingleAdd(type, num)) return false;
  asked = num;
  // Only a cap that the model keeps cuts the count; experience that rolls over into a level is all taken.
  if (num > 0) num = std::clamp<int64_t>(std::llround(UserDataManager::kept(type, before + num) - before), 0, num);
  return true;
}
