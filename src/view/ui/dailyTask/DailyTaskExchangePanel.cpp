/*
 * Stacks one box per offer at a fixed pitch and hands the stack to a scroll view, with a mask
 * picture laid over the view's lower edge. The constructor does all the work, and the boxes get
 * their offers from the list passed in.
 */
#include "view/ui/dailyTask/DailyTaskExchangePanel.h"

#include "platform/tween/Tween.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "view/ui/dailyTask/DailyTaskExchangeBox.h"

namespace {

constexpr char kBackground[] = "assets/images/img/ui_bg_panel";
constexpr char kFootMask[] = "assets/images/img/ui_bg_panel_maskBottom.png";
constexpr Size kWindow{825, 470};
constexpr double kPastLastRow = 25;
constexpr double kMaskY = 420;
constexpr double kSlideFrom = -830;
constexpr auto kSlide = 300ms;
constexpr auto kRowDelay = 150ms;

}  // namespace

DailyTaskExchangePanel::DailyTaskExchangePanel(const std::vector<InfoDailyTaskExchange>& offers) : RSprite(true) {
  addImage({}, kBackground);
  const auto rows = make<RSprite>(true);
  for (size_t i = 0; i < offers.size(); ++i) {
    const auto row = rows->addAt<DailyTaskExchangeBox>({0, kRowPitch * static_cast<double>(i)}, offers[i]);
    // Rows 0 to 4 start one after another, the fifth after 4 * 150 = 600 ms. Later rows simply
    // stand in their place.
    if (i < kSlidingRows) {
      tweenFrom(
          row, kSlide, {.x = kSlideFrom},
          {.delay = std::chrono::duration_cast<Duration>(kRowDelay * static_cast<int>(i)), .ease = Ease::ExpoOut});
    }
  }
  // Six offers make 6 * 115 + 25 = 715, more than the window's 470, so the list scrolls.
  const double height = kRowPitch * static_cast<double>(offers.size()) + kPastLastRow;
  add<SVSimpleScroll>(kWindow.width, kWindow.height, rows, height);
  addImage({0, kMaskY}, kFootMask);
}
