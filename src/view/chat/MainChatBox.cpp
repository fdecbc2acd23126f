#include "view/chat/MainChatBox.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "platform/display/InputEvents.h"
#include "platform/tween/Tween.h"
#include "ui/base/RFilter.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/ScrollAxes.h"
#include "view/GameScene.h"
#include "view/chat/ChatItem.h"
#include "view/scene/city/MainCityEventManager.h"

namespace {

constexpr Size kSize{380, 85};
constexpr Rect kTextArea{70, 8, 310, 70};
constexpr auto kUpdateGap = 2s;
constexpr auto kTextTime = 5min;

// How far above the screen's lower edge the strip's top lies.
constexpr double kLowPlace = 90;
constexpr double kHighPlace = 105;
constexpr std::string_view kLowScenes[] = {GameManager::ALLIANCE_BATTLE, GameManager::MAINLINE, GameManager::MAIN,
                                           GameManager::HOUSHAN, GameManager::SCENE_FWQ_WAR};

double cityY(bool slidOut) { return GameManager::stageHeight - kLowPlace + (slidOut ? kSize.height + 10 : 0); }

}  // namespace

MainChatBox::MainChatBox() : RSprite(true) {
  setY(cityY(slidOut_));
  graphics()
      .beginLinearGradientFill({{0, 0, 0.4}, {10 / 255.0, 0, 0.4}, {200 / 255.0, 0, 0.2}, {1, 0, 0}}, {},
                               {kSize.width, 0})
      .drawRect(0, 0, kSize.width, kSize.height)
      .endFill();
  const auto button = add<RSprite>(true);
  button->addImage({4, 11}, "assets/images/ui/chat/mainbut1.png");

  window_ = addAt<RSprite>(kTextArea.topLeft(), true);
  window_->setClipRect(Rect(0, 0, kTextArea.width, kTextArea.height));
  window_->setVisible(false);
  // It shows a long line's end, scrolled up; the chat window that a tap opens shows it whole.
  ScrollAxes::declare(*window_, {.down = true});
  text_ = window_->addLabel({}, "",
                            {.color = ColorManager::TXT_COLOR_ORANGE,
                             .size = 25,
                             .width = kTextArea.width,
                             .wrap = true,
                             .outline = RFilter::BORDER_BLACK});

  for (RSprite* part : {button.get(), window_.get()}) {
    part->on(Mouse::kClick, [] { GameScene::current()->showChat(true); });
  }
  MainCityEventManager::follow(
      *this, [this] { slide(true); },
      [this] {
        if (slidOut_) slide(false);
      });
}

void MainChatBox::setShown(bool shown) {
  if (!shown) return removeFromParent();
  if (parentBox_) parentBox_->addChild(this);
}

void MainChatBox::setSceneTypePosition(const std::string& sceneType) {
  // The city moves the strip itself; anywhere else a slide that it began would carry the strip off.
  if (sceneType != GameManager::MAIN && sceneType != GameManager::HOUSHAN) slide_.cancel();
  const bool isLow = std::ranges::find(kLowScenes, sceneType) != std::end(kLowScenes);
  setPosition(0, GameManager::stageHeight - (isLow ? kLowPlace : kHighPlace));
}

void MainChatBox::update(const ChatItem& newest) {
  if (gate_.active()) return;
  gate_ = after(kUpdateGap, [] {});
  hide_ = after(kTextTime, [this] {
    text_->setVisible(false);
    window_->setVisible(false);
  });
  text_->setVisible(true);
  addHtml(newest.txtMsg());
}

void MainChatBox::addHtml(const std::string& html) {
  text_->setWidth(kTextArea.width);
  text_->setHtml(html);
  // Until the next update, a hidden line stays hidden.
  window_->setVisible(text_->visible() && !html.empty());
  // The line takes taps where its letters are, not the width of the strip: beside a short line lies the city.
  text_->setWidth(std::min(kTextArea.width, text_->textWidth() + 2 * TextField::kGutter + 1));
  // Scrolled to its end by whole lines.
  const int lines = text_->numLines();
  const double lineHeight = text_->textHeight() / std::max(lines, 1);
  const int fitting = lineHeight > 0 ? static_cast<int>(kTextArea.height / lineHeight) : lines;
  text_->setY(-lineHeight * std::max(lines - fitting, 0));
}

// The band is a light shade under the line, and the city's buildings show through it: a tap there is theirs. The
// strip takes taps on its button and its line.
bool MainChatBox::contentContains(Point) const { return false; }

bool MainChatBox::shades(Point global) const {
  for (const DisplayObject* at = this; at; at = at->parent()) {
    if (!at->visible()) return false;
  }
  return onStage() && hitTestPoint(global, false);
}

void MainChatBox::slide(bool out) {
  slidOut_ = out;
  slide_ = tween(this, MainCityEventManager::UI_MOVE_TIME, {.y = cityY(out)});
}
