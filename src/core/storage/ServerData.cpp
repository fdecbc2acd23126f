/*
 * Converts the player's switches to and from their stored object, under the same keys both ways.
 */
#include "core/storage/ServerData.h"

#include "platform/data/Value.h"

ServerData::ServerData(const Value& stored) {
  // The early return keeps the members' initial values, so a player without a settings file starts
  // with sound and music on.
  if (stored.isNull()) return;
  sound = stored["sound"].toBool();
  music = stored["music"].toBool();
  skillShow = stored["skillShow"].toBool();
  koreaAd = stored["koreaAd"].toInt();
  sceneEffect = stored["sceneEffect"].toBool();
}

Value ServerData::toValue() const {
  return Value::object({{"sound", sound},
                        {"music", music},
                        {"skillShow", skillShow},
                        {"koreaAd", koreaAd},
                        {"sceneEffect", sceneEffect}});
}
