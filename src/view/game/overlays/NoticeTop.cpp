/*
 * Slides one shared bar down over the game, holds it there and slides it out again. show starts
 * the wait that ends in close, which may also be called sooner.
 */
#include "view/game/overlays/NoticeTop.h"

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "model/rtools/Markup.h"
#include "platform/tween/Tween.h"

namespace {

constexpr double kHeight = 60;
constexpr double kShadeAlpha = 0.7;
constexpr double kTextTop = 15;
constexpr uint32_t kTextColor = 0x10FEC4;
constexpr auto kSlideTime = 0.5s;
// Counted from the start of the slide, so the bar rests for 4.5 of these 5 seconds.
constexpr auto kStayTime = 5s;

}  // namespace

NoticeTop::NoticeTop() {
  graphics().fillRect({0, 0, GameManager::stageWidth, kHeight}, 0x000000, kShadeAlpha);
  label_ = addLabel({GameManager::stageWidth / 2, kTextTop}, "", {.color = kTextColor, .align = TextAlign::Center});
}

void NoticeTop::show(const std::string& text) {
  SoundManager::getInstance().playTexiaoSound("NoticeTop");
  label_->setHtml(RTools::changeToHtmlTxt(text));
  GameManager::notMouseBox->addChild(this);
  // Back above the edge, so a replacing notice slides in too.
  setY(-kHeight);
  tween(this, kSlideTime, {.y = 0});
  closing_ = after(kStayTime, [this] { close(); });
}

void NoticeTop::close() {
  // After an early close the timer must not close the bar a second time.
  closing_.cancel();
  tween(this, kSlideTime, {.y = -kHeight}, {.onComplete = [this] { removeFromParent(); }});
}
