#include "view/ui/dadian/TequanPanel.h"

#include "model/tb/shop/TequanTb.h"
#include "ui/list/RPageMovePanel.h"
#include "view/ui/dadian/TequanPageBox.h"

namespace {

constexpr PageLayout kPage{5, 2, {190, 230}, {920, 450}};
constexpr double kPageTextRaise = -5;

}  // namespace

TequanPanel::TequanPanel(std::vector<Ref<TequanTb>> records) : RSprite(true) {
  list_ = add<RPageMovePanel<TequanPageBox>>(kPage);
  list_->openPageText(true, kPageTextRaise);
  list_->setData(std::move(records));
}

void TequanPanel::slip() { list_->slip(); }
