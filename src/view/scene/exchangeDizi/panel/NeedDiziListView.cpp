/*
 * Sets the slots side by side, passes each its own condition, and turns a tap into the slot's
 * number. A tap marks the tapped slot and unmarks the others before the owner hears of it.
 */
#include "view/scene/exchangeDizi/panel/NeedDiziListView.h"

#include "view/scene/exchangeDizi/model/QiXiaInfo.h"
#include "view/scene/exchangeDizi/panel/NeedDiziItem.h"

namespace {
constexpr double kSlotPitch = 176;
}

NeedDiziListView::NeedDiziListView(const Ref<CBigImages>& sheet, std::function<void(int)> onTap) : RSprite(true) {
  // The click handlers below are attached in either case, and calling an empty onTap would throw.
  if (!onTap) setMouseEvent(false, InputOff::kShowOnly);  // The offer is only shown.
  for (int i = 0; i < QiXiaInfo::kSlots; ++i) {
    slots_.push_back(addAt<NeedDiziItem>({i * kSlotPitch, 0}, sheet, onTap != nullptr));
    // The index is captured by value, so each handler keeps its own slot.
    listen(slots_.back(), Mouse::kClick, [=, this] {
      for (const auto& slot : slots_) slot->setSelect(slot == slots_[i]);
      onTap(i + 1);
    });
  }
}

NeedDiziListView::~NeedDiziListView() = default;

void NeedDiziListView::setData(const QiXiaInfo& offer) {
  for (int i = 0; i < QiXiaInfo::kSlots; ++i) slots_[i]->updateData(offer.exchangeCondition[i]);
}
