// What the market's two lists share: a title, a drag scroller of rows 112 pixels apart, and the fill by which the
// first five rows slide in one after another.
#pragma once

#include <vector>

#include "platform/display/Sprite.h"
#include "ui/base/RSprite.h"
#include "ui/list/RowEntrance.h"
#include "ui/scroll/RVScrollBar.h"

// Owns the rows and records of one list. A derived class must call makeScroller before the first
// setDataList, which uses the holder and scroller without a null test. Row needs a default
// constructor and a setData that takes a Ref to Record.
template <class Row, class Record>
class GoodsScroll : public RSprite {
 public:
  static constexpr Size kViewport{460, 448};
  static constexpr double kRowPitch = 112;
  static constexpr int kSlidingRows = 5;
  static constexpr double kSlideFrom = 220;

  const std::vector<Ref<Record>>& dataList() const { return records_; }
  void setDataList(std::vector<Ref<Record>> records) {
    // The old rows are disposed while rows_ still refers to them, then taken off the holder.
    for (const auto& row : rows_) row->dispose();
    rows_.clear();
    holder_->removeChildren();
    records_ = std::move(records);
    for (int i = 0; i < std::ssize(records_); ++i) {
      // Row 3 starts at 336 and ends at 448, the viewport's height, so row 4 is the first one
      // below it.
      const auto row = holder_->template addAt<Row>({0, i * kRowPitch});
      row->setData(records_[i]);
      if (i < kSlidingRows) slideRowIn(*row, i, kSlideFrom);
      rows_.push_back(row);
    }
    // Runs after the last row is in, so that the scroller sees the new content.
    scroller_->update();
  }
  const std::vector<Ref<Row>>& rows() const { return rows_; }

  // Drops the holder and scroller too, so the list cannot be filled again unless makeScroller runs
  // first.
  void dispose() override {
    RSprite::dispose();
    rows_.clear();
    records_.clear();
    holder_.reset();
    scroller_.reset();
  }

 protected:
  GoodsScroll() : RSprite(true) {}
  void makeScroller(Point at) {
    holder_ = make<Sprite>();
    scroller_ = addChild(make<RVScrollBar>(at.x, at.y, kViewport.width, kViewport.height, holder_, true));
  }

 private:
  Ref<Sprite> holder_;
  Ref<RVScrollBar> scroller_;
  std::vector<Ref<Row>> rows_;
  std::vector<Ref<Record>> records_;
};
