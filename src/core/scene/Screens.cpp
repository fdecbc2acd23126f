/*
 * Routes each move through SystemEventManager, whose empty key closes the open panel; an opener
 * holds its own key and data until it runs.
 */
#include "core/scene/Screens.h"

#include "core/GameManager.h"
#include "core/scene/SystemEventManager.h"

namespace Screens {

void open(const std::string& key, const Value& data) { SystemEventManager::getInstance().show(key, data); }

Action opener(std::string key, Value data) {
  return [key = std::move(key), data = std::move(data)] { open(key, data); };
}

void closePanel() { open(""); }

void goHome() { open(GameManager::MAIN); }

}  // namespace Screens
