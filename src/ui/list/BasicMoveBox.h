// Base of the boxes of a PMoveBoxPanel: override `showData` and `showSelect`, and call `setMouseClick(true)`.
#pragma once

#include "ui/list/RecordHolder.h"
#include "ui/list/SlidingBox.h"

template <class R>
class BasicMoveBox : public SlidingBox, public RecordHolder<R> {
 public:
  void setData(std::optional<R> entry) {
    this->record_ = std::move(entry);
    showData();
  }

 protected:
  // Draws from `data()`, or an empty box when `isNull()`. It runs again for every new entry.
  virtual void showData() = 0;
};
