/*
 * Spreads cells over pages that lie side by side on one masked strip, and turns pages by sliding
 * that strip. Filling goes through clearPages, then appendCell for each record, then finishPages;
 * until setPage runs, the new cells are neither attached nor drawn. A press, the wheel and outside
 * calls all end in setPage, which moves the strip, the lit dot and the page's number together.
 */
#include "ui/list/PagedGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "ui/base/PictureSign.h"
#include "ui/loaders/CImageCache.h"
#include "ui/scroll/ScrollAxes.h"
#include "ui/scroll/WheelScroll.h"

namespace {

constexpr double kCellOverlap = 4;
constexpr double kDotPitch = 35;
constexpr double kDotsGap = 15;
constexpr double kTextGap = 10;
constexpr Duration kQuickSwipe = 500ms;
constexpr double kQuickSwipeTravel = 50;
// Less than kQuickSwipeTravel, so that letting go of the strip for a hold does not also turn the
// page.
constexpr double kHoldTravel = 30;

}  // namespace

PagedGrid::PagedGrid(const PageLayout& layout, std::function<Ref<PageCell>()> makeCell)
    : layout_(layout), makeCell_(std::move(makeCell)) {
  strip_ = add<RSprite>(true);
  strip_->setMask(add<Shape>(Rect(0, 0, layout.viewport.width, layout.viewport.height)));
  // The strip is what a drag moves: the dots and the page's number below it stay where they are.
  ScrollAxes::declare(*strip_, {.across = true, .paged = true});
  dots_ = addAt<RSprite>({0, layout.viewport.height + kDotsGap});
  PictureSign::declare(*dots_);
  pageText_ = addLabel({layout.viewport.width / 2, layout.viewport.height + kTextGap}, "",
                       {.color = 0x530E06, .size = 30, .align = TextAlign::Center});
  pageText_->setVisible(false);

  listen(strip_, Mouse::kDown, [this] { press(); });
  // A notch of the wheel turns a page, as a swipe does.
  WheelScroll::follow(*this, [this](double distance) {
    // At the first or last page the clamp gives back the current page, and the notch is reported
    // as unused.
    const int to = std::clamp(page_ + (distance < 0 ? 1 : -1), 1, std::max(maxPage(), 1));
    if (pages_.empty() || to == page_) return false;
    moveLeftRight(distance > 0);
    return true;
  });
  on(PageCell::START_DRAG_EVENT, [this](Event& event) {
    event.stopPropagation();
    // Once the strip has moved this far the press is a swipe, and the hold is ignored.
    if (std::abs(strip_->x() - stripXAtPress_) >= kHoldTravel) return;
    // The strip must stop following the pointer before the record's own drag begins.
    release();
    static_cast<PageCell*>(event.target)->onStartDrag();
  });
}

void PagedGrid::dispose() {
  clearPages();
  RUIComponent::dispose();
}

std::vector<Ref<PageCell>> PagedGrid::cells() const {
  std::vector<Ref<PageCell>> all;
  for (const Page& page : pages_) all.insert(all.end(), page.cells.begin(), page.cells.end());
  return all;
}

void PagedGrid::clearPages() {
  // The list is emptied before anything is discarded, so code run by a discard finds no
  // half-removed pages. Cells are discarded one by one because those not yet drawn have no place
  // in their view.
  for (const Page& page : std::exchange(pages_, {})) {
    for (const auto& cell : page.cells) cell->discard();
    page.view->discard();
  }
  // A slide still under way would move the strip off again after the reset.
  Tween::kill(strip_);
  strip_->setX(0);
  dots_->disposeChildren();
  // No pages: page none of none, so that an empty list still shows its count.
  pageText_->setText("0/0");
  page_ = 1;
}

// Needs at least one page; the callers test for that first.
bool PagedGrid::isLastPageFull() const { return std::ssize(pages_.back().cells) >= layout_.columns * layout_.rows; }

void PagedGrid::addPage() {
  const auto view = make<RSprite>(true);
  // The new page is not yet in the list, so maxPage() is its index from zero: the second page
  // stands one pitch to the right.
  view->setX(maxPage() * pagePitch());
  // Gives the view a full page's size even with few cells; the drop test and slip measure by its
  // width.
  view->graphics().fillRect({0, 0, layout_.viewport.width, layout_.viewport.height}, 0, 0);
  const Point dot(maxPage() * kDotPitch, 0);
  dots_->addAt<CImageCache>(dot, "assets/images/img/img_dian_1.png");
  pages_.push_back({view, {}, dots_->addAt<CImageCache>(dot, "assets/images/img/img_dian_2.png")});
  // Now the new page counts. With a viewport 600 wide and three pages, the row starts at (600 -
  // 105) / 2, cut to 247.
  dots_->setX(std::trunc((layout_.viewport.width - maxPage() * kDotPitch) / 2));
}

Ref<PageCell> PagedGrid::appendCell() {
  if (pages_.empty() || isLastPageFull()) addPage();
  const Ref<PageCell> cell = makeCell_();
  pages_.back().cells.push_back(cell);
  placeCells(pages_.back());
  return cell;
}

// Only the page that held the cell closes its gap; cells of later pages do not move up.
void PagedGrid::removeCell(const Ref<PageCell>& cell) {
  for (Page& page : pages_) {
    if (std::erase(page.cells, cell) > 0) placeCells(page);
  }
  cell->discard();
}

void PagedGrid::placeCells(const Page& page) {
  for (int i = 0; i < std::ssize(page.cells); ++i) {
    // Neighbours overlap by 4: with cells 100 wide, columns start at 2, 98, 194 and so on.
    page.cells[i]->setPosition(i % layout_.columns * (layout_.cell.width - kCellOverlap) + kCellOverlap / 2,
                               i / layout_.columns * (layout_.cell.height - kCellOverlap) + kCellOverlap / 2);
  }
}

void PagedGrid::finishPages(int page) {
  while (autoComple && (pages_.empty() || !isLastPageFull())) appendCell();
  setPage(page);
}

void PagedGrid::renderPage(const Page& page) {
  if (!page.view->parent()) strip_->addChild(page.view);
  for (const auto& cell : page.cells) {
    if (cell->isRender()) continue;
    // Cells join in order, so with overlayNormal each later one lies over those before it;
    // otherwise each goes to the bottom and the earlier ones cover it.
    page.view->addChildAt(cell, overlayNormal ? page.view->numChildren() : 0);
    cell->renderOnce();
  }
}

// Pages count from 1, and a number out of range goes to the nearest page. No event is sent from
// here.
void PagedGrid::setPage(int page) {
  if (pages_.empty()) return;
  page_ = std::clamp(page, 1, maxPage());
  for (int number = 1; number <= maxPage(); ++number) {
    const Page each = pages_[number - 1];  // A copy, since a cell's drawing may change the grid.
    // Only the current page and its neighbours stay on the strip: on page 3 these are 2, 3 and 4.
    // A page taken off keeps its drawn cells for its return.
    std::abs(number - page_) <= 1 ? renderPage(each) : each.view->removeFromParent();
    each.litDot->setVisible(number == page_);
  }
  pageText_->setText(concat(page_, "/", maxPage()));
  // Page 1 rests at 0, and page 3 with a pitch of 600 at -1200.
  tween(strip_, 0.7s, {.x = (1 - page_) * pagePitch()});
}

void PagedGrid::moveLeftRight(bool isLeft) {
  setPage(page_ + (isLeft ? -1 : 1));
  // Sent even when the clamp kept the same page, so a listener cannot take it as proof of a
  // change.
  emit(CHANGE_PAGE_EVENT);
}

void PagedGrid::slip() {
  if (pages_.empty()) return;
  const Ref<RSprite>& view = pages_[page_ - 1].view;
  // An earlier slip has to end before x is read, or a position halfway would become the new
  // resting place.
  Tween::kill(view, true);
  tweenFrom(view, 0.3s, {.x = view->x() + view->width() / 3});
}

// Shows either the number or the dots, as openDian does the other way round; setOpenTxtAndDian
// switches both together.
void PagedGrid::openPageText(bool open, double offsetY) {
  pageText_->setVisible(open);
  dots_->setVisible(!open);
  pageText_->setY(layout_.viewport.height + kTextGap + offsetY);
}

void PagedGrid::openDian(bool open, double offsetY) {
  dots_->setVisible(open);
  pageText_->setVisible(!open);
  dots_->setY(layout_.viewport.height + kTextGap + offsetY);
}

void PagedGrid::setOpenTxtAndDian(bool open) {
  dots_->setVisible(open);
  pageText_->setVisible(open);
}

void PagedGrid::setDianOffsetY(double offsetY) { dots_->setY(layout_.viewport.height + kDotsGap + offsetY); }

void PagedGrid::press() {
  // A press that catches the strip as it slides stops it and taps nothing on it: the cards pass under the finger, and
  // one leaving the view may show its button while its price is already out of view.
  if (std::abs(strip_->x() - (1 - page_) * pagePitch()) >= 1) strip_->setMouseChildren(false, InputOff::kHeld);
  Tween::kill(strip_);
  pressX_ = Stage::get().designPointer().x;
  pressTime_ = Loop::elapsed();
  // Read after the slide is stopped, so that the hold test measures the finger's movement alone.
  stripXAtPress_ = strip_->x();
  const double reach = pagePitch() * maxPage();
  // The height of 0 keeps the drag level. Its width lets the strip be pulled past either end, from
  // where setPage brings it back.
  strip_->startDrag(Rect(-reach, 0, 2 * reach, 0));
  press_.begin(*this, {}, [this] { release(); });
}

// Runs when the press ends and also when a hold becomes a record's drag.
void PagedGrid::release() {
  press_.end();
  strip_->setMouseChildren(true);
  strip_->stopDrag();
  const double travel = Stage::get().designPointer().x - pressX_;
  const bool isQuick = Loop::elapsed() - pressTime_ < kQuickSwipe;
  // With a viewport 600 wide, a swipe of 60 within half a second turns the page, while a slower
  // drag needs 300.
  const bool turns = isQuick ? std::abs(travel) > kQuickSwipeTravel : std::abs(travel) >= layout_.viewport.width / 2;
  // A pull to the right goes to the previous page; too short a one slides the strip back to the
  // current page.
  turns ? moveLeftRight(travel > 0) : setPage(page_);
}
