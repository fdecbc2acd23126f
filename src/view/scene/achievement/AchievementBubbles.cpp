/*
 * Draws two kinds of badge, one with text and one with a number, that bob up and down. The content
 * sits in an inner sprite and only that sprite is tweened, so the owner can place the badge itself
 * without disturbing the motion.
 */
#include "view/scene/achievement/AchievementBubbles.h"

#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"

using namespace std::chrono_literals;

namespace {

constexpr double kTextMiddle = 80.5, kTextTop = 15, kBadgeWidth = 60, kBadgeTop = 10, kBobHeight = 10;
constexpr int kBobs = 100000;
// Comes to 145. The label starts at 80.5 - 72.5 = 8, which keeps its middle at 80.5.
constexpr double kTextRoom = 2 * kTextMiddle - 16;  // The bubble, short of its rounded ends.

Handle bob(RSprite& owner, const Ref<RSprite>& inner) {
  return owner.tween(inner, 500ms, {.y = -kBobHeight}, {.repeat = kBobs, .yoyo = true});
}

}  // namespace

BubbleRectPanel::BubbleRectPanel(const std::string& text, int style) : RSprite(false) {
  inner_ = add<RSprite>();
  inner_->addImage({}, concat("assets/images/img/topImg_", style, ".png"));
  text_ = inner_->addLabel({kTextMiddle - kTextRoom / 2, kTextTop}, "",
                           {.color = 0x530E06, .size = 26, .width = kTextRoom, .align = TextAlign::Center});
  update(text);
  bob_ = bob(*this, inner_);
}

void BubbleRectPanel::update(const std::string& text) { text_->setText(text); }

void BubbleRectPanel::dispose() {
  // The tween moves the inner sprite, so it is stopped before the children are disposed.
  bob_.cancel();
  RSprite::dispose();
  inner_ = nullptr;
  text_ = nullptr;
}

BubbleCirclePanel::BubbleCirclePanel(const std::string& text) : RSprite(false) {
  inner_ = add<RSprite>();
  inner_->addImage({}, "assets/images/ui/celebrityHouse/usersz.png");
  number_ = inner_->addAt<CBmpNumEasy>({0, kBadgeTop}, 0, 0);
  update(text);
  bob_ = bob(*this, inner_);
}

void BubbleCirclePanel::update(const std::string& text) {
  // Text that does not begin with a number shows as 0.
  number_->update(std::atof(text.c_str()));
  // The width changes with the digits, so the number is centred again on each update: one 24 wide
  // stands at 18.
  number_->setX((kBadgeWidth - number_->width()) / 2);
}

void BubbleCirclePanel::dispose() {
  bob_.cancel();
  RSprite::dispose();
  inner_ = nullptr;
  number_ = nullptr;
}
