/*
 * Shows a grade's text at full strength, holds it for 1.5 seconds and fades it out in another
 * half. Each setData() starts that course anew.
 */
#include "view/scene/rescuegirls/common/RateTips.h"

#include "core/Lan.h"
#include "platform/tween/Tween.h"
#include "ui/loaders/PSwfBitmap.h"

namespace rescuegirls {
namespace {

// Indexed by grade, so its length and the range check in setData() must change together.
constexpr uint32_t kGradeTexts[] = {21038, 21039, 21040, 21041};
constexpr double kWidth = 171, kTextY = 14;
constexpr auto kFade = 0.5s;

std::string background(const std::string& type) {
  const std::string folder = "assets/images/ui/rescuegirls/common/";
  if (type == "left") return folder + "bg_arrow_tips_left.png";
  if (type == "right") return folder + "bg_arrow_tips_right.png";
  return folder + "bg_arrow_tips.png";
}

}  // namespace

RateTips::RateTips(double x, double y, const std::string& type) {
  setPosition(x, y);
  addImage({}, background(type));
  text_ = addLabel({0, kTextY}, "",
                   {.color = 0xFFF1D4, .size = 20, .bold = true, .width = kWidth, .align = TextAlign::Center});
  setAlpha(0);
}

void RateTips::setData(int grade) {
  // Both earlier steps are stopped first: a waiting timer or a running fade would otherwise dim
  // the new text too soon.
  hide_.cancel();
  fade_.cancel();
  grade_ = grade;
  // A grade without a text hides the bubble at once, though data() still returns it.
  if (grade < 0 || grade > 3) return setAlpha(0);
  text_->setHtml(Lan::t(kGradeTexts[grade]));
  setAlpha(1);
  hide_ = after(kShown, [this] { fade_ = tween(*this, kFade, {.alpha = 0}); });
}

}  // namespace rescuegirls
