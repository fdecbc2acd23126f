/*
 * Builds a scrolling column of acupoint rows and keeps one of them selected. Rows are created as
 * data arrives and reused afterwards. A tap selects a row and reports its node to the scene, while
 * selectItem() only marks and scrolls.
 */
#include "view/scene/hospital/AttributePanel.h"

#include "ui/grid9/GridBitmapShape.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/hospital/AttributeItem.h"
#include "view/scene/hospital/HospitalScene.h"

namespace hospital {
namespace {

constexpr Size kSize{250, 410};
constexpr Padding kInsets{60, 30, 30, 30};
constexpr Point kTitleAt{20, 5};
constexpr Point kListAt{10, 50};
constexpr Size kWindow{240, 350};
constexpr double kRowGap = 5;

// Rows lie 120 apart, so index 3 starts at 360. Given the number of rows, the same formula yields
// the content height.
double rowTop(int index) { return (AttributeItem::kHeight + kRowGap) * index; }

}  // namespace

void AttributePanel::dispose() {
  RSprite::dispose();
  sheet_ = nullptr;
  rows_ = nullptr;
  scroll_ = nullptr;
  items_.clear();
}

double AttributePanel::width() const { return kSize.width; }
double AttributePanel::height() const { return kSize.height; }

void AttributePanel::initPanel(Arg<CBigImages> sheet) {
  sheet_ = sheet.get();
  add<GridBitmapShape>(sheet_->getBitmapData("air9"), kSize, kInsets);
  addPicture(kTitleAt, sheet_, "topTxt");
  rows_ = make<RSprite>(true);
  scroll_ = addAt<SVSimpleScroll>(kListAt, kWindow.width, kWindow.height, rows_);
}

void AttributePanel::updataItemHandler(const std::vector<AcuEffect>& effects) {
  for (size_t i = 0; i < effects.size(); ++i) {
    // The click listener is attached once, when the row is made. It reads the row's node at the
    // time of the tap, so later data needs no new listener.
    if (i == items_.size()) {
      const auto row = rows_->addAt<AttributeItem>({0, rowTop(static_cast<int>(i))});
      row->initPanel(sheet_, static_cast<int>(i) + 1);
      listen(row, Mouse::kClick, [this, row] { choose(row); });
      items_.push_back(row);
    }
    items_[i]->updateData(effects[i]);
  }
  scroll_->updateContentHeight(rowTop(static_cast<int>(items_.size())), GlideScroller::kStay, false);
}

void AttributePanel::choose(const Ref<AttributeItem>& row) {
  for (const auto& item : items_) item->select(item == row);
  HospitalScene::getInstance().selectHandler(row->node, 1);
}

void AttributePanel::selectItem(int index) {
  const int at = index - 1;
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) items_[i]->select(i == at);
  // An index outside the list has by now deselected every row, and nothing scrolls.
  if (at < 0 || at >= static_cast<int>(items_.size())) return;
  const double top = rowTop(at);
  // Rows that start within the window's 350 go with the list at its start. Further down, the row's
  // bottom is aligned with the window's: index 3 gives 360 + 115 - 350 = 125.
  const double location = top < kWindow.height ? GlideScroller::kStart : top + AttributeItem::kHeight - kWindow.height;
  scroll_->updateContentHeight(rowTop(static_cast<int>(items_.size())), location, true);
}

}  // namespace hospital
