/*
 * Stacks a quality background, the skill's picture and the stack digits in one box. Each change of
 * path hides the picture, and the arrival callback fits it and fades it in. As with the other icon
 * boxes, the digits must be switched on before a number has an effect.
 */
#include "ui/icon/ItemSkillBox.h"

#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/FadeIn.h"
#include "ui/loaders/CSpriteImageCache.h"

namespace {

constexpr int kStackStyle = 5;
constexpr int kStackOverhang = 4;
constexpr std::pair<int, const char*> kQualityNames[] = {{2, "green"}, {3, "blue"}, {4, "purple"}, {5, "orange"},
                                                         {6, "red"},   {99, "red"}, {7, "gold"}};

// Qualities without an entry, such as 0 or 1, are white; 6 and 99 share red.
std::string backgroundPath(int quality) {
  const char* name = "white";
  for (const auto& [grade, word] : kQualityNames) {
    if (grade == quality) name = word;
  }
  return concat("assets/images/img/skillIcon/icon_", name, ".png");
}

}  // namespace

ItemSkillBox::ItemSkillBox(std::string url, double x, double y, int bigType, bool showBg, int quality, Action onLoaded)
    : IconBox(IconSize::ofSkill(bigType), x, y, showBg) {
  // Needed only where the size class names no frame, as class 0 does. Added before the picture, so
  // it lies beneath.
  if (showBg && !sizeClass().frame) qualityBackground_ = add<CSpriteImageCache>(backgroundPath(quality));
  // Made with an empty path; the real one follows in the body, when `item_` is set for the
  // callback to use.
  item_ = addAt<CSpriteImageCache>(iconArea().topLeft(), "", [this, onLoaded = std::move(onLoaded)] {
    fitToIconArea(*item_);
    fade_ = fadeIn(*item_);
    if (onLoaded) onLoaded();
  });
  updateURL(std::move(url));
}

void ItemSkillBox::updateURL(std::string url) {
  // Stops a fade still running from the previous picture, which would otherwise work against the
  // alpha of 0. An empty path leaves the picture hidden.
  fade_.cancel();
  item_->setAlpha(0);
  item_->update(std::move(url));
  fitToIconArea(*item_);  // A cached picture is there at once.
}

void ItemSkillBox::updateBg(int quality) {
  if (qualityBackground_) qualityBackground_->update(backgroundPath(quality));
}

std::string ItemSkillBox::url() const { return item_->url(); }

void ItemSkillBox::setChongVisible(bool visible) {
  if (visible) {
    if (!stack_) stack_ = make<CBmpNumEasy>(0, kStackStyle);
    addChild(stack_);
    // Placed but not made visible: digits that were hidden wait for `setChongNum`.
    placeStack();
  } else if (stack_) {
    stack_->setVisible(false);
  }
}

void ItemSkillBox::setChongNum(int num, int showNum) {
  if (!stack_) return;
  stack_->update(num);
  // The width changes with the number, so the digits are centred again.
  placeStack();
  stack_->setVisible(num >= showNum);
}

// Centred across the icon and 4 below its bottom edge. On class 1 with a frame, digits 20 wide
// start at 8 + (64 - 20) / 2 = 30.
void ItemSkillBox::placeStack() {
  const Rect area = iconArea();
  stack_->setPosition(area.x + toInt((area.width - stack_->width()) / 2),
                      area.bottom() - stack_->height() + kStackOverhang);
}
