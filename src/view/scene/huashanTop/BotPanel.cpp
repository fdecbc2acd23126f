#include "view/scene/huashanTop/BotPanel.h"

#include <cmath>

#include "platform/tween/Tween.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/huashanTop/HuashanTop.h"
#include "view/scene/huashanTop/ItemBotReport.h"

namespace {

constexpr Size kFrame{BotPanel::kFrameWidth, 140}, kView{560, 120};
constexpr double kRowsY = 40;
constexpr double kShownAtRest = BotPanel::kRest - kRowsY;

// The list's window is the whole reports that show of it above the screen's foot, so that a drag brings the last one
// into view, and no sliver of the next one shows beneath.
double windowFor(double shown) { return std::floor(shown / BotPanel::kRowPitch) * BotPanel::kRowPitch; }
constexpr auto kSlide = 300ms;

}  // namespace

BotPanel::BotPanel() : RSprite(true) {
  const auto& sheet = HuashanTop::getInstance().bigImages;
  addChild(make<Bitmap>(RTools::getGrid9BitmapData(sheet->getBitmapData("main/bg_scale9"), kFrame.width, kFrame.height,
                                                   Padding(15))),
           {0, 30});
  arrow_ = addAt<PBmpButton>({10, 0}, sheet, "main/btn_arrow", [this] { toggle(); });
  rowsBox_ = make<RSprite>(true);
  scroller_ = addChild(make<RVScrollBar>(kRowsX, kRowsY, kView.width - 10, kView.height, rowsBox_, true));
  scroller_->setWindowHeight(windowFor(kShownAtRest));
}

void BotPanel::toggle() {
  if (!restY_) restY_ = y();
  raised_ = !raised_;
  tween(this, kSlide, {.y = raised_ ? *restY_ - kRaise : *restY_});
  arrow_->setScaleY(raised_ ? -1 : 1);
  arrow_->setY(raised_ ? arrow_->height() : 0);
  scroller_->setWindowHeight(windowFor(kShownAtRest + (raised_ ? kRaise : 0)));
}

void BotPanel::update(const HuaShanTopData& data) {
  // An empty list leaves the rows of the last answer.
  if (data.bot_data.report.empty()) return;
  scroller_->upDrag(0);
  for (const auto& row : rows_) row->dispose();
  rows_.clear();
  for (size_t i = 0; i < data.bot_data.report.size(); ++i) {
    rows_.push_back(rowsBox_->addChild(make<ItemBotReport>(data.bot_data.report[i]), {0, kRowPitch * i}));
  }
}
