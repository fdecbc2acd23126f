// The player's holdings of the items that pay for rare goods, while the exchange is open.
#pragma once

#include <optional>

#include "core/HashMap.h"
#include "platform/base/Object.h"

class QizhenDataManager : public Object {
 public:
  static constexpr DataEventType<int> DATA_CHANGE{"data_change"};  // With the item's id.

  static QizhenDataManager& getInstance() { return singleton<QizhenDataManager>(); }

  // Without an event.
  void addSingle(int itemId, int num);
  // Only an item that is held takes the holding, and then it is announced.
  void updateSingle(int itemId, int num);
  int getValue(int itemId) const { return hash ? hash->getValue(itemId) : 0; }
  void dispose() override;

  std::optional<HashMap<int, int>> hash;
};
