// The text styles and the small pictures that the hall's panels and dialogs share.
#pragma once

#include <string>

#include "core/ColorManager.h"
#include "model/recruit/InfoSoul.h"
#include "ui/base/RFilter.h"
#include "ui/text/RTextField.h"

namespace HallStyle {

inline constexpr LabelStyle kOnScenery{
    .color = ColorManager::TXT_COLOR_WHITE, .size = 22, .outline = RFilter::BORDER_BLACK};
inline constexpr LabelStyle kOnPaper{.color = ColorManager::TXT_COLOR_BLACK, .size = 24};

inline constexpr int kCostText = 31021;
inline constexpr char kSilverIcon[] = "assets/images/img/icon_silver_small.png";
inline constexpr char kNoticeIcon[] = "assets/images/img/youhua/exclamation.png";

constexpr LabelStyle wrapped(LabelStyle style, double width) {
  style.width = width;
  style.wrap = true;
  return style;
}

// The label's position is its middle.
constexpr LabelStyle centered(LabelStyle style) {
  style.align = TextAlign::Center;
  return style;
}

// The region of a grade's soul dot. Only blue, purple and orange have one.
inline std::string soulDot(int grade, int fallback) {
  if (grade < Soul::kBlue || grade > Soul::kOrange) grade = fallback;
  return grade == Soul::kBlue ? "dot/img_blue" : grade == Soul::kPurple ? "dot/img_purple" : "dot/img_orange";
}

}  // namespace HallStyle
