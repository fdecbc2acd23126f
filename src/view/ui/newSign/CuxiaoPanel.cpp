/*
 * Stacks a heading with a clock and two offer cards, filled once from the sign-in data. That data
 * must be present when the panel is made, since the constructor dereferences it without a test.
 */
#include "view/ui/newSign/CuxiaoPanel.h"

#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/newSign/CuXiao.h"
#include "view/ui/newSign/NewSignUI.h"

namespace {

constexpr Point kHeadingAt{0, 0};
constexpr Point kUpperAt{0, 50};
constexpr double kCardPitch = 157;

}  // namespace

CuxiaoPanel::CuxiaoPanel() : RSprite(true) {
  NewSignUI& panel = NewSignUI::getInstance();
  const InfoNewSignShow& info = *panel.info();
  const auto heading = addPicture(kHeadingAt, panel.bigImages(), "折扣区");
  // The bright colour reads on the paper only with an outline.
  const auto time = addLabel({heading->width() + 8, 6}, "00:00:00",
                             {.color = 0x10FEC4, .size = 22, .outline = RFilter::BORDER_BLACK});
  add<newSign::CuXiao>(kUpperAt.x, kUpperAt.y)->update(info.sale_1);
  add<newSign::CuXiao>(kUpperAt.x, kUpperAt.y + kCardPitch)->update(info.sale_2);
  // The clock runs on the upper offer's time alone. The handle is kept so that dispose can stop it
  // along with the panel.
  countdown_ = PCountdown::run(*this, info.sale_1.last_time, time, [time] { time->setText("00:00:00"); });
}

void CuxiaoPanel::dispose() {
  RSprite::dispose();
  if (countdown_) countdown_->dispose();
  countdown_ = nullptr;
}
