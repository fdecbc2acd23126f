/*
 * Shows records in pages of cells that slide sideways behind a window that stands still, with dots
 * or a page number below. `setData` and `update` build the pages anew, while `dataUpdate` keeps
 * the cells and matches them to the records by key; these end in `setPage`, which renders the near
 * pages and slides the layer. A press drags the layer by hand, and its end leads back to
 * `setPage`, directly or through `moveLeftRight`. Page numbers start at 1, while `pages_` and
 * `dots_` run in parallel from 0.
 */
#include "gpu/list/paged/SPageMovePanel3D.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/rtools/Html.h"
#include "gpu/list/paged/SPageDianPanel3D.h"
#include "gpu/text/CText3D.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "ui/scroll/ScrollAxes.h"

namespace {

constexpr int kDotPitch = 35;
constexpr int kDotsBelowWindow = 15;
constexpr int kTextBelowWindow = 10;
constexpr int kTextSize = 30;
constexpr Duration kSlideTime = 700ms;
// A swipe within this time turns the page after a short way; a slower one must cross half the window.
constexpr Duration kQuickSwipeTime = 500ms;
constexpr int kQuickSwipeWay = 50;

}  // namespace

SPageMovePanel3D::SPageMovePanel3D(ItemClass<SBasicPageRender3D> cellClass, int columns, int rows, double cellWidth,
                                   double cellHeight, double windowWidth, double windowHeight, double x, double y)
    : displayClass(std::move(cellClass)),
      layout_{std::max(columns, 1), std::max(rows, 1), {cellWidth, cellHeight}},
      window_(0, 0, windowWidth, windowHeight),
      layer_(add<CSprite3D>()),
      dotRow_(addAt<CSprite3D>({0, windowHeight + kDotsBelowWindow})),
      text_(addAt<CText3D>({0, windowHeight + kTextBelowWindow}, "", 0xFFFFFF, kTextSize)) {
  text_->setVisible(false);
  followLayer();
  setPosition(x, y);
  on(Touch::kBegan, [this](MouseEvent& touch) { beginPress(touch); });
  ScrollAxes::declare(*this, {.across = true, .paged = true});
  on(Touch::kMoved, [this](MouseEvent& touch) {
    followLayer();
    if (!window_.contains(touch.local())) layer_->stopDrag();
  });
  on(Touch::kEnded, [this](MouseEvent& touch) { endPress(touch); });
}

void SPageMovePanel3D::dispose() {
  records_.clear();
  pages_.clear();
  dots_.clear();
  CSprite3D::dispose();
}

void SPageMovePanel3D::setData(RecordList records) {
  records_ = std::move(records);
  // An empty record stands for a filler cell, and `update` adds those itself.
  std::erase(records_, AnyRecord());
  page_ = 1;
  update();
}

void SPageMovePanel3D::update() {
  // A slide still running would go on moving the layer that is put back to 0 here.
  Tween::kill(layer_);
  layer_->discardChildren();
  layer_->setX(0);
  dotRow_->discardChildren();
  pages_.clear();
  dots_.clear();

  const size_t capacity = layout_.capacity();
  // Rounds up to whole pages, and to one at least: with 3 cells to a page, 7 records become 9 and
  // none become 3.
  if (autoComple) records_.resize(std::max<size_t>((records_.size() + capacity - 1) / capacity, 1) * capacity);
  for (size_t first = 0; first < records_.size(); first += capacity) {
    addPage({records_.begin() + first, records_.begin() + std::min(first + capacity, records_.size())});
  }
  // A rebuild stays on the page shown before, or on the last one if there are now fewer.
  setPage(page_);
}

void SPageMovePanel3D::removeData(const AnyRecord& record) {
  const auto found = std::ranges::find(records_, record);
  if (found == records_.end()) return;
  // Should the argument refer to this very entry, it is empty from here on, so the pages are
  // searched for the record taken out.
  const AnyRecord removed = std::exchange(*found, nullptr);
  // With fillers the emptied place stays, as its cell does; without them both go, and the gap
  // closes within that page only.
  if (!autoComple) records_.erase(found);
  for (const auto& each : pages_) {
    if (each->removeData(removed, autoComple)) return;
  }
}

void SPageMovePanel3D::dataUpdate(RecordList records, const std::function<int(const AnyRecord&)>& keyOf) {
  std::erase(records, AnyRecord());
  records_ = records;
  std::set<int> keys;
  for (const AnyRecord& record : records) keys.insert(keyOf(record));

  for (const auto& cell : getAllItem()) {
    // A cell that has not drawn yet may not have read its key.
    if (cell->data() && !cell->parent()) cell->onlyId = keyOf(cell->data());
    // Cells whose record is gone are emptied first, so that `cellFor` can hand them out: when keys
    // 1, 2, 3 on a single full page become 2, 3, 4, the cell of 1 takes 4.
    if (!keys.contains(cell->onlyId)) cell->setData(nullptr);
  }
  for (const AnyRecord& record : records) {
    const auto cell = cellFor(keyOf(record));
    // Also lifts the empty mark, which the base `setData` leaves; a cell still marked would be
    // handed out again for the next new key.
    cell->onlyId = keyOf(record);
    cell->setData(record);
  }
  // `cellFor` may have added pages, which still have to be rendered or hidden.
  setPage(page_);
}

void SPageMovePanel3D::setPage(int page) {
  // The inner `max` keeps the upper bound from falling below the lower one, which `clamp` does not
  // allow, when there are no pages.
  page_ = std::clamp(page, 1, std::max(maxPage(), 1));
  updatePageText();
  for (int number = 1; number <= maxPage(); ++number) {
    const bool isNear = std::abs(number - page_) <= 1;
    // The neighbours are rendered too, so that a drag uncovers finished cells.
    if (isNear) pages_[number - 1]->startRender();
    pages_[number - 1]->setVisible(isNear);
    dots_[number - 1]->setSelected(number == page_);
  }
  followLayer();
  // Page 3 at a page width of 600 takes the layer to x = -1200. The clip has to follow at each
  // step, or the window would slide along.
  tween(layer_, kSlideTime, {.x = (1 - page_) * layout_.pageWidth()},
        {.ease = Ease::CubicOut, .onUpdate = [this] { followLayer(); }});
}

void SPageMovePanel3D::moveLeftRight(bool isLeft) {
  setPage(isLeft ? page_ - 1 : page_ + 1);
  // Raised at the first and last page too, where `setPage` keeps the page as it was.
  emit(CHANGE_PAGE_EVENT);
}

SPageMove3D::Cells SPageMovePanel3D::getAllItem() const {
  SPageMove3D::Cells cells;
  for (const auto& each : pages_) cells.insert(cells.end(), each->boxList().begin(), each->boxList().end());
  return cells;
}

Ref<SBasicPageRender3D> SPageMovePanel3D::getBox(const AnyRecord& record) const {
  const SPageMove3D::Cells cells = getAllItem();
  for (const auto& cell : cells) {
    if (cell->data() == record) return cell;
  }
  // A record without a cell gets the last cell, so a result is no proof of a match; null comes
  // back only when there are no cells.
  return cells.empty() ? nullptr : cells.back();
}

void SPageMovePanel3D::openPageText(bool visible, double offsetY, uint32_t color) {
  // Only stored here; `updatePageText` applies it when the page is next set.
  textColor_ = color;
  text_->setVisible(visible);
  // The number and the dots stand in for each other, so hiding the one shows the other.
  dotRow_->setVisible(!visible);
  text_->setY(window_.height + kTextBelowWindow + offsetY);
}

void SPageMovePanel3D::openDian(bool visible, double offsetY) {
  dotRow_->setVisible(visible);
  text_->setVisible(!visible);
  dotRow_->setY(window_.height + kTextBelowWindow + offsetY);
}

void SPageMovePanel3D::setDianOffsetY(double offsetY) { dotRow_->setY(window_.height + kDotsBelowWindow + offsetY); }

void SPageMovePanel3D::addPage(const RecordList& records) {
  SPageMove3D::Cells cells;
  for (const AnyRecord& record : records) {
    cells.push_back(displayClass());
    cells.back()->setData(record);
  }
  // Read before the page is added, the count is the new page's index.
  const int index = maxPage();
  pages_.push_back(layer_->addAt<SPageMove3D>({index * layout_.pageWidth(), 0}, cells, layout_, overlayNormal));
  dots_.push_back(dotRow_->addAt<SPageDianPanel3D>({index * kDotPitch, 0}));
  // Centres the row anew for each added dot: 3 dots under a window of 600 start at 247.
  dotRow_->setX(std::trunc((window_.width - maxPage() * kDotPitch) / 2));
}

// Prefers the cell that has the key already, then the first empty one, and adds a page only when
// there is neither.
Ref<SBasicPageRender3D> SPageMovePanel3D::cellFor(int key) {
  const SPageMove3D::Cells cells = getAllItem();
  auto found = std::ranges::find_if(cells, [key](const auto& cell) { return cell->onlyId == key; });
  if (found == cells.end()) found = std::ranges::find_if(cells, [](const auto& cell) { return cell->isNull(); });
  if (found != cells.end()) return *found;
  // The new page holds only empty records, so its other cells are marked empty and serve later
  // keys before another page is added.
  addPage(RecordList(layout_.capacity()));
  return pages_.back()->boxList().front();
}

void SPageMovePanel3D::updatePageText() {
  text_->setHtmlText(RTools::textAddColor(concat(page_, "/", maxPage()), "#" + formatRadix(textColor_, 16)));
  text_->setX(std::trunc((window_.width - text_->textWidth()) / 2));
}

// The clip moves against the layer, so that the window stands still on the screen.
void SPageMovePanel3D::followLayer() {
  // With the layer at -600 the clip starts at 600 in the layer, which is the second page when
  // pages are 600 wide.
  const Rect window = window_.translated({-layer_->x(), 0});
  layer_->setClipRect(window);
  for (const auto& cell : getAllItem()) cell->onParenMove(window, layout_.cell.width);
}

void SPageMovePanel3D::beginPress(const MouseEvent& touch) {
  // A slide still running would pull against the finger.
  Tween::kill(layer_);
  pressX_ = touch.design.x;
  pressTime_ = Loop::elapsed();
  const double reach = window_.width * maxPage();
  // Three pages behind a window of 600 can be dragged from -1800 to 1800, so past either end, and
  // not up or down; `endPress` brings the layer back to a page.
  layer_->startDrag(Rect(-reach, 0, 2 * reach, 0));
}

void SPageMovePanel3D::endPress(const MouseEvent& touch) {
  layer_->stopDrag();
  const double way = touch.design.x - pressX_;
  const bool isQuick = Loop::elapsed() - pressTime_ < kQuickSwipeTime;
  // In a window of 600 a swipe of 60 turns the page when it took less than 500 ms; a slower one
  // needs 300.
  const bool turns = isQuick ? std::abs(way) > kQuickSwipeWay : std::abs(way) >= window_.width / 2;
  // A swipe to the right goes to the previous page. Without a turn, `setPage` slides the layer
  // back into place.
  turns ? moveLeftRight(way > 0) : setPage(page_);
}
