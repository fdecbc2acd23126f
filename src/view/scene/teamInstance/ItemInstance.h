// One of the twenty slots of a group's team list: an empty flag, or a team with its leader, power, members, lock,
// inspired mark, grade, title and possible drops, and the button that joins it.
#pragma once

#include <optional>
#include <vector>

#include "platform/data/Value.h"
#include "ui/list/BasicMoveBox.h"

class ItemDropDataBox;
class TextField;

namespace teamInstance {

class ItemInstance : public BasicMoveBox<int> {
 public:
  // Raised on the slot with its team row; the list catches it on its way down.
  static constexpr DataEventType<Value> JOIN_TEAM{"join_team"};

  // The slot answers no tap and no hold: only its join button does, and a press elsewhere drags the list.
  ItemInstance() { setOpenDrag(false); }

  // The team row shown, or none for an empty slot.
  void setRefreshData(const std::optional<Value>& row);
  const std::optional<Value>& refreshData() const { return row_; }

 protected:
  // Builds the slot of the number `data()`, empty.
  void showData() override;

 private:
  void drawTeam();

  std::optional<Value> row_;
  Ref<RSprite> flag_;
  Ref<RSprite> team_;
  Ref<RSprite> title_;
  Ref<RSprite> grade_;
  Ref<RSprite> inspired_;
  Ref<Bitmap> lock_;
  Ref<TextField> leader_;
  Ref<TextField> power_;
  Ref<TextField> members_;
  std::vector<Ref<ItemDropDataBox>> drops_;
};

}  // namespace teamInstance
