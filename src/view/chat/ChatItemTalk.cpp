/*
 * Draws the button of a voice line and animates its bars. play() counts frames and hands the
 * current step to showBars(), which shows that many bars from the left; stop() ends the counting
 * and leaves all four visible.
 */
#include "view/chat/ChatItemTalk.h"

#include "platform/data/Strings.h"
#include "ui/button/PSwfButClass.h"
#include "ui/loaders/CImageCache.h"

namespace {

constexpr int kBars = 4;
constexpr Point kFirstBar{14, 6};
constexpr double kBarPitch = 8;
constexpr int kFramesPerStep = 2;
constexpr int kSteps = 6;

}  // namespace

ChatItemTalk::ChatItemTalk(int seconds, Action onClick) : RSprite(true) {
  add<PSwfButClass>("assets/images/ui/chat/talk", std::move(onClick));
  const auto face = add<RSprite>();
  for (int i = 0; i < kBars; ++i) {
    bars_.push_back(face->addAt<CImageCache>(kFirstBar + Point(i * kBarPitch, 0),
                                             concat("assets/images/ui/chat/talkMovie/0", i + 1, ".png")));
  }
  length_ = face->addLabel({58, 6}, concat(seconds, "''"), {.size = 18});
}

void ChatItemTalk::update(const std::string& text) { length_->setText(text); }

void ChatItemTalk::play() {
  animation_ = onFrame([this, frames = 0]() mutable {
    // A step lasts two frames: frame 2 shows one bar, frames 8 to 11 show all four, and frame 12
    // shows none and begins the next round.
    if (++frames % kFramesPerStep == 0) showBars(frames / kFramesPerStep % kSteps);
  });
}

void ChatItemTalk::stop() {
  animation_.cancel();
  showBars(kBars);
}

void ChatItemTalk::showBars(int count) {
  for (int i = 0; i < kBars; ++i) bars_[i]->setVisible(i < count);
}
