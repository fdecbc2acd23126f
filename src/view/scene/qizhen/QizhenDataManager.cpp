/*
 * Keeps the holdings in a map that exists from the first addSingle() until dispose(); without it,
 * updates are dropped.
 */
#include "view/scene/qizhen/QizhenDataManager.h"

void QizhenDataManager::addSingle(int itemId, int num) {
  if (!hash) hash.emplace();
  hash->add(itemId, num);
}

void QizhenDataManager::updateSingle(int itemId, int num) {
  if (!hash || !hash->contain(itemId)) return;
  hash->add(itemId, num);
  emit(DATA_CHANGE, itemId);
}

void QizhenDataManager::dispose() {
  Object::dispose();
  hash.reset();
}
