// The spoils the defence has unlocked so far, twelve slots on two pages, as the list stood when the window opened.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "ui/list/BasicPageRender.h"

template <class Cell>
class RPageMovePanel;
class TextField;

namespace xiangyangkill {

// One slot: the item of its spoil, or the empty frame.
struct SpoilSlot {
  int id = 0;  // 0 for a locked slot, or a spoil that is no item.
  int64_t num = 0;
  int index = 0;  // 1 to 12.
  bool operator==(const SpoilSlot&) const = default;
};

class AwardShowItem : public BasicPageRender<SpoilSlot> {
 protected:
  void render() override;
};

class AwardShow : public RSprite {
 public:
  static constexpr int kSlots = 12;

  explicit AwardShow(Ref<CBigImages> sheet);

  // The drop ids of the unlocked spoils, in order.
  void update(const Value& spoils);
  // Opens the window at once.
  void show();

  // The twelve slots of a list of drop ids.
  static std::vector<SpoilSlot> slotsOf(const Value& spoils);

 private:
  Ref<CBigImages> sheet_;
  Ref<TextField> counter_;
  Ref<RPageMovePanel<AwardShowItem>> grid_;
};

}  // namespace xiangyangkill
