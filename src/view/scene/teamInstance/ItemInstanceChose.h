// The card of one instance group in the instance choice: its picture, the level it asks, the teams open in it over
// twenty, what its hardest grade may drop, and the button that enters the group.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/list/BasicMoveBox.h"

class CBmpNumLoad;
class ItemDropDataBox;
class TextField;

namespace teamInstance {

class ItemInstanceChose : public BasicMoveBox<int> {
 public:
  // Raised on the card with its group; the scene catches it on its way down.
  static constexpr DataEventType<int> ENTER_INSTANCE{"enter_instance"};
  static constexpr int kSlots = 20;

  // One entry of the server's list for this card; only its "count" is read. Null leaves the count as it is.
  void setRefreshData(const Value* entry);

 protected:
  void showData() override;

 private:
  Ref<TextField> count_;
};

}  // namespace teamInstance
