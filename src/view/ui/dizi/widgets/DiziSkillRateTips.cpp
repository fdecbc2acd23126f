/*
 * Shows the text of a grade in a bubble that starts out transparent, stays for 1.5 seconds and
 * fades within another half.
 */
#include "view/ui/dizi/widgets/DiziSkillRateTips.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Tween.h"

namespace {

constexpr const char* kBackgroundEndings[] = {"", "_left", "_right"};
constexpr int kFirstGradeText = 21038;
constexpr Duration kShowTime = 1500ms;
constexpr Duration kFadeTime = 500ms;

}  // namespace

DiziSkillRateTips::DiziSkillRateTips(double x, double y, Arg<CBigImages> sheet, Kind kind) {
  setPosition(x, y);
  setAlpha(0);
  // The kind indexes the endings, so both must keep the same order: Left is 1 and gives "_left".
  const std::string background = concat("else/bg_arrow_tips", kBackgroundEndings[static_cast<int>(kind)]);
  backgroundWidth_ = addPicture({}, sheet, background)->width();
  text_ = addLabel({0, 12}, "", {.color = ColorManager::TXT_COLOR_BLACK, .size = 22});
}

void DiziSkillRateTips::setData(int grade) {
  // A fade still pending from the last grade would otherwise dim the new text too early.
  fade_.cancel();
  grade_ = grade;
  if (grade < 0 || grade >= DiziSkillRate::kGrades) return setAlpha(0);
  text_->setHtml(Lan::t(kFirstGradeText + grade));
  // Centres the text: 120 wide on a background of 200 it starts at 40, less the gutter that the
  // field puts before its text.
  text_->setX((backgroundWidth_ - text_->textWidth()) / 2 - TextField::kGutter);
  setAlpha(1);
  fade_ = tween(*this, kFadeTime, {.alpha = 0}, {.delay = kShowTime});
}
