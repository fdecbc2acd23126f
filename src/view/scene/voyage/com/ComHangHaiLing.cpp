/*
 * Shows the token count and keeps the plus button behind its last digit; a press makes a
 * ComBuyHhlAlert, which queues itself for display.
 */
#include "view/scene/voyage/com/ComHangHaiLing.h"

#include "ui/button/PSwfLoaderButton.h"
#include "view/scene/voyage/com/ComBuyHhlAlert.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"

namespace {

constexpr char kPicture[] = "assets/images/ui/voyage/common/tips_hhl.png";
constexpr Point kNumberAt{90, 2};
constexpr Point kPlusOffset{5, -10};

}  // namespace

ComHangHaiLing::ComHangHaiLing(uint32_t color) : ComCounter(kPicture, kNumberAt, {.color = color, .size = 26}) {
  plus_ =
      add<PSwfLoaderButton>(StatePaths{"assets/images/button/btn_add_up.png", "assets/images/button/btn_add_down.png"},
                            [] { make<ComBuyHhlAlert>(); });
  // Comes after the button is made: start draws at once, and placeAfter uses plus_ without a null
  // check.
  start();
}

std::string ComHangHaiLing::text() const { return std::to_string(VoyageDataManager::getInstance().hanghailing); }

void ComHangHaiLing::placeAfter(double numberRight) {
  // A number ending at x = 120 puts the button at 125, raised 10 above the number's top.
  plus_->setPosition(numberRight + kPlusOffset.x, number()->y() + kPlusOffset.y);
}

void ComHangHaiLing::dispose() {
  ComCounter::dispose();
  plus_ = nullptr;
}
