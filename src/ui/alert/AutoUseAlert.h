// Offers to use an item of the bag when a call was refused for lack of what that item gives.
#pragma once

#include "platform/base/Object.h"
#include "ui/alert/InfoAutoUse.h"

class AutoUseAlert : public Object {
 public:
  // After each successful use; the feature whose call was refused may then try again.
  static constexpr EventType<> EVENT_USE_OVER{"event_use_over"};

  static AutoUseAlert& getInstance() { return singleton<AutoUseAlert>(); }

  // False when the reply offers no item.
  bool show(const Value& reply);

  InfoAutoUse errorResultData;  // The last refusal, offer or not.
  Value useResultData;          // The drop that the last use gave.
};
