// A grid of cells in pages that turn by a swipe, with dots or a page text beneath. Pages count from 1.
#pragma once

#include "core/ColorManager.h"
#include "gpu/list/paged/SPageMove3D.h"

class CText3D;
class SPageDianPanel3D;

class SPageMovePanel3D : public CSprite3D {
 public:
  // After every swipe that turns and every `moveLeftRight`, even when there was no page to turn to.
  static constexpr EventType<> CHANGE_PAGE_EVENT{"change_page_event"};

  SPageMovePanel3D(ItemClass<SBasicPageRender3D> cellClass, int columns, int rows, double cellWidth, double cellHeight,
                   double windowWidth, double windowHeight, double x = 0, double y = 0);
  void dispose() override;

  // The records, without empty entries but for those that fill the last page. Setting them rebuilds from page 1.
  const RecordList& data() const { return records_; }
  void setData(RecordList records);
  // Rebuilds, and stays on the page.
  void update();
  // Other pages do not move up.
  void removeData(const AnyRecord& record);
  // Refreshes without a rebuild: a record goes to the cell whose `onlyId` is its key, else to the first empty one.
  void dataUpdate(RecordList records, const std::function<int(const AnyRecord&)>& keyOf);

  int page() const { return page_; }
  // Slides there, without the event.
  void setPage(int page);
  int maxPage() const { return static_cast<int>(pages_.size()); }
  void moveLeftRight(bool isLeft = true);

  SPageMove3D::Cells getAllItem() const;
  // The cell of the record, or else the last cell.
  Ref<SBasicPageRender3D> getBox(const AnyRecord& record) const;

  // The text and the dots take each other's place.
  void openPageText(bool visible, double offsetY = 0, uint32_t color = ColorManager::TXT_COLOR_BLACK);
  void openDian(bool visible, double offsetY = 0);
  void setDianOffsetY(double offsetY);
  const Ref<CText3D>& txtPage() const { return text_; }

  // These hold for pages that are built afterwards.
  ItemClass<SBasicPageRender3D> displayClass;
  bool overlayNormal = true;  // Later cells lie over earlier ones.
  bool autoComple = false;    // Empty cells fill the last page, and there is always a page.

 private:
  void addPage(const RecordList& records);
  Ref<SBasicPageRender3D> cellFor(int key);
  void updatePageText();
  void followLayer();
  void beginPress(const MouseEvent& touch);
  void endPress(const MouseEvent& touch);

  PageLayout3D layout_;
  Rect window_;
  Ref<CSprite3D> layer_;
  Ref<CSprite3D> dotRow_;
  Ref<CText3D> text_;
  uint32_t textColor_ = ColorManager::TXT_COLOR_BLACK;
  RecordList records_;
  std::vector<Ref<SPageMove3D>> pages_;
  std::vector<Ref<SPageDianPanel3D>> dots_;
  int page_ = 1;
  double pressX_ = 0;
  Duration pressTime_{};
};
