// Base of the cells of an RPageMovePanel: override `render` and draw from `data()`, unless `isNull()`.
#pragma once

#include "ui/list/PageCell.h"
#include "ui/list/RecordHolder.h"

template <class R>
class BasicPageRender : public PageCell, public RecordHolder<R> {
 public:
  void setData(std::optional<R> record) {
    this->record_ = std::move(record);
    if (isRender()) render();
  }

  void onStartDrag() override {
    if (this->record_) dragRecord(*this->record_);
  }
};
