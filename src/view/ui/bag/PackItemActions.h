// What the player can do with an item of the bag. An answer is booked even if the bag has closed by then.
#pragma once

#include "model/drop/DropRecord.h"
#include "model/item/InfoPackItem.h"
#include "platform/base/Object.h"

class PackItemActions : public Object {
 public:
  using Item = Ref<InfoPackItem>;

  // The count of this item has changed.
  static constexpr DataEventType<Item> EVENT_CHANGE{"event_change"};
  // The bag must be fetched again.
  static constexpr EventType<> EVENT_REDATA{"event_redata"};

  // These ask first where there is something to lose.
  void sell(const Item& item, int count);
  void use(const Item& item);
  void useMore(const Item& item, int count);

  static void goToSynthesis(const MatterTb& fragment);
  static void followJumpWord(const MatterTb& item);

 private:
  void requestUse(const Item& item, int count, Value::List arguments);
  void applyUse(const Item& item, int asked, const Value& content);
  void bookUse(const Item& item, int count, const DropList& drops = {}, bool paidCost = false);
  void takeAway(const Item& item, int count);
};
