#include "view/ui/sign/CuXiao.h"

#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/sign/SignUI.h"

namespace sign {

namespace {

const Ref<CBigImages>& sheet() { return SignUI::getInstance().bigImages(); }

}  // namespace

// The buy button stands inside the card's frame, which it overhung at 170.
CuXiao::CuXiao(double x, double y)
    : SignSaleCard(x, y, sheet(),
                   {.icon = {24, 52}, .name = {130, 60}, .price = {130, 100}, .button = {150, 144}, .nameRoom = 150}) {
  addChildAt(sheet()->getBitmap("bg_award"), 0);
  // White on the light card reads only with an outline.
  time_ = addLabel({24, 12}, "", {.color = 0xFFFFFF, .size = 24, .outline = RFilter::BORDER_BLACK});
}

void CuXiao::update(const InfoSignSale& offer) {
  SignSaleCard::update(offer);
  if (countdown_) countdown_->dispose();
  countdown_ = PCountdown::run(*this, offer.last_time, time_, [this] {
    setBuyEnabled(false);
    time_->setText("00:00:00");
  });
}

void CuXiao::dispose() {
  if (countdown_) countdown_->dispose();
  countdown_ = nullptr;
  SignSaleCard::dispose();
}

}  // namespace sign
