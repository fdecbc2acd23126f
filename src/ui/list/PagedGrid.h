// The part of RPageMovePanel that does not depend on its cells' type: pages on a swiped strip, with dots or a page
// text.
#pragma once

#include "ui/base/RUIComponent.h"
#include "ui/list/PageCell.h"
#include "ui/scroll/PressTracker.h"

struct PageLayout {
  int columns = 1;
  int rows = 1;
  Size cell;  // Cells stand 4 pixels closer than this; pages stand `columns` times its width apart.
  Size viewport;
};

class PagedGrid : public RUIComponent {
 public:
  // After a swipe or `moveLeftRight`, even when the page stayed the same.
  static constexpr EventType<> CHANGE_PAGE_EVENT{"change_page_event"};

  void dispose() override;

  // Pages count from 1.
  int page() const { return page_; }
  int maxPage() const { return static_cast<int>(pages_.size()); }
  void setPage(int page);
  void moveLeftRight(bool isLeft = true);
  // Nudges the page, as a hint that it can be swiped.
  void slip();

  // The dots show at first. Switching one marker on switches the other off.
  void openPageText(bool open, double offsetY = 0);
  void openDian(bool open, double offsetY = 0);
  void setOpenTxtAndDian(bool open);
  void setDianOffsetY(double offsetY);
  const Ref<TextField>& txtPage() const { return pageText_; }

  // Both hold for pages built from then on.
  bool autoComple = false;    // Fills the last page up with empty cells, and shows one page when there is no record.
  bool overlayNormal = true;  // Later cells lie above earlier ones.

 protected:
  PagedGrid(const PageLayout& layout, std::function<Ref<PageCell>()> makeCell);

  std::vector<Ref<PageCell>> cells() const;
  void clearPages();
  // Adds a cell at the end, on a new page if need be.
  Ref<PageCell> appendCell();
  void removeCell(const Ref<PageCell>& cell);
  // Ends a change of the cells: fills up, and shows a page.
  void finishPages(int page);

 private:
  struct Page {
    Ref<RSprite> view;
    std::vector<Ref<PageCell>> cells;
    Ref<DisplayObject> litDot;
  };

  void addPage();
  void placeCells(const Page& page);
  void renderPage(const Page& page);
  void press();
  void release();
  bool isLastPageFull() const;
  double pagePitch() const { return layout_.columns * layout_.cell.width; }

  const PageLayout layout_;
  const std::function<Ref<PageCell>()> makeCell_;
  Ref<RSprite> strip_;
  Ref<RSprite> dots_;
  Ref<TextField> pageText_;
  std::vector<Page> pages_;
  int page_ = 1;
  PressTracker press_;
  double stripXAtPress_ = 0;
  double pressX_ = 0;
  Duration pressTime_{};
};
