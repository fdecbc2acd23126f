#include "view/scene/celebrity/JiaoLiuInfo.h"

#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/button/PBmpButton.h"

namespace {

constexpr double kAddX = 180;
constexpr double kTextGap = 4;  // Around the count, between the plate that says what is counted and the add button.
constexpr double kTextY = 8;

}  // namespace

JiaoLiuInfo::JiaoLiuInfo(Arg<CBigImages> sheet, Action onAdd) : RSprite(true) {
  const auto plate = addPicture({}, sheet, "txtCountBg");
  text_ = addLabel({plate->width() + kTextGap, kTextY}, countText(0, 0),
                   {.color = 0xFFFFFF, .size = 26, .outline = GlowFilter{.color = 0x000000, .strength = 4}});
  // Exchanges bought past the allowance make a longer count, set smaller to keep clear of the add button.
  text_->setShrinkWidth(kAddX - kTextGap - text_->x());
  addAt<PBmpButton>({kAddX, 0}, sheet, "addBtn_", [onAdd = std::move(onAdd)] { onAdd(); });
}

std::string JiaoLiuInfo::countText(int num, int max) {
  return concat("<font color='#e60000'>", num, "</font><font color='#c0ae78'>/", max, "</font>");
}

void JiaoLiuInfo::update(int num, int max) {
  if (num >= 0) num_ = num;
  if (max >= 0) max_ = max;
  text_->setHtml(countText(num_, max_));
}
