/*
 * Builds the body shared by the two sale dialogs and keeps its summary in step with the chooser:
 * each change of the count runs showSummary, which writes the text and centres it. A subclass
 * constructor adds its buttons and then calls open, which wraps this sprite in a panel.
 */
#include "view/scene/voyage/jiaoyi/SaleDialog.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/chooser/LfRtSeletPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/dataModel/MyGoodData.h"
#include "view/scene/voyage/jiaoyi/SellTop.h"
#include "view/scene/voyage/jiaoyi/VoyageJiaoyiUI.h"

namespace {

constexpr uint32_t kSummary = 37022;
constexpr Point kTopAt{60, 44};
constexpr Point kChooserAt{60, 196};
constexpr double kSummaryY = 300;

std::string highlighted(double value) { return concat("<font color='#FF6204'>", value, "</font>"); }

}  // namespace

std::string SaleDialog::summary(const MyGoodData& goods, int count) {
  // The product is taken in double, since 50000 units at 50000 make 2.5 billion, more than an int
  // holds.
  return Lan::t(kSummary, highlighted(count), highlighted(count * static_cast<double>(SellTop::unitPrice(goods))),
                highlighted(count * goods.volume));
}

SaleDialog::SaleDialog(Ref<MyGoodData> goods) : RSprite(true), goods_(std::move(goods)) {
  addAt<SellTop>(kTopAt)->update(goods_.get());
  // A held count of 0 still gives the range 1 to 1, so the upper end is not below the lower.
  chooser_ = addAt<LfRtSeletPanel>(kChooserAt, 1, std::max(goods_->num, 1));
  chooser_->setImgTips(VoyageJiaoyiUI::getInstance().bigImages()->getBitmapData("alert/tips_sell"));
  chooser_->onChange = [this](double value) { showSummary(static_cast<int>(value)); };
  summary_ = addLabel({0, kSummaryY}, {}, {.color = 0x530E06, .size = 26});
  showSummary(1);
}

int SaleDialog::count() const { return static_cast<int>(chooser_->num_curr()); }

void SaleDialog::showSummary(int count) {
  summary_->setHtml(summary(*goods_, count));
  // Measured after the text is set: a summary 425 wide starts at (725 - 425) / 2 = 150.
  summary_->setX((kWidth - summary_->width()) / 2);
}

void SaleDialog::open() {
  const auto dialog = PAlertPanel::showMyPanel(kQueue, this, kWidth, kHeight, {.close = true});
  dialog->setTitle(VoyageJiaoyiUI::getInstance().bigImages()->getBitmap("alert/title_sell"));
  VoyageJiaoyiUI::getInstance().restBelowTitle(dialog);
  dialog_ = dialog;
}
