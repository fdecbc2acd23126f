// The meridian map: eight acupoints on the hero figure, the one selected, and the segments lit between the open ones.
#pragma once

#include <functional>
#include <vector>

#include "ui/base/RSprite.h"
#include "view/ui/bamai/MaiDotData.h"

class EffManager;
class ItemMaiDot;

class MaiDotList : public RSprite {
 public:
  static constexpr auto kLineDelay = 200ms;

  MaiDotList();
  void dispose() override;

  // Called with the meridian and its acupoint number, 1 to 8, when the player selects an open acupoint.
  std::function<void(const MaiDotData&, int)> onChange;

  // Ignored for an empty list.
  void update(const Value& list);
  // Ignored for an index of 8 or more.
  void setMaiDotSelect(int index);

  const std::vector<Ref<ItemMaiDot>>& dots() const { return dots_; }
  bool isFullCycle() const { return fullCycle_; }

 private:
  void tapped(ItemMaiDot& dot);
  void letTaps();

  std::vector<Ref<ItemMaiDot>> dots_;
  Weak<ItemMaiDot> selected_;
  bool fullCycle_ = false;
  UniqueHandle delay_;
};
