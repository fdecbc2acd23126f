/*
 * Dims the screen and shows each spoken line as a bust that slides in beside a text box. The first
 * update creates the box and sets up the tap listener; later ones reuse the box and replace the
 * bust. A tap reaches advance, which either finishes the typing or raises the event on which the
 * next line can be given.
 */
#include "ui/talk/NpcTalk.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "platform/data/Strings.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "ui/alert/PAlert.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/talk/NpcTalkBox.h"

namespace {

constexpr int kLeftBustX = 30;
constexpr int kRightBustFromEdge = 310;
constexpr int kBustFromBottom = 421;
constexpr int kBoxXForLeftSpeaker = 370;
constexpr int kBoxFromRightBust = 480;
constexpr int kBoxFromBottom = 222;
constexpr int kSlide = 50;
constexpr auto kSlideTime = 0.5s;
constexpr auto kDeafTime = 100ms;

}  // namespace

NpcTalk::NpcTalk() : RSprite(true) { graphics().fillRect(StageArea::whole(), 0, 0.6); }

void NpcTalk::dispose() {
  bust_.reset();
  box_.reset();
  removeFromParent();
  RSprite::dispose();
}

void NpcTalk::update(int iconId, const std::string& name, const std::string& line, bool isLeft) {
  if (!box_) {
    box_ = addAt<NpcTalkBox>({0, GameManager::stageHeight - kBoxFromBottom + offset_.y});
    // A tap on a dialog that opened over the talk, such as a share's, is the dialog's.
    after(kDeafTime, [this] {
      // Listening begins 100 ms after the box appears, so a tap before that, such as the one that
      // opened the talk, does not skip the first line.
      listen(Stage::get(), Mouse::kClick, [this](MouseEvent& tap) {
        if (!PAlert::holds(tap.targetObject())) advance();
      });
    });
  }
  const double bustX = (isLeft ? kLeftBustX : GameManager::stageWidth - kRightBustFromEdge) + offset_.x;
  // On a stage 1000 wide with no offset, a right speaker's bust rests at 690 and the box at 210; a
  // left speaker's are at 30 and 370.
  box_->setX(isLeft ? kBoxXForLeftSpeaker : bustX - kBoxFromRightBust);
  box_->update(name, line);

  if (bust_) bust_->discard();
  const Portrait picture = portrait(iconId);
  // Starts 50 pixels further out than its resting place, then slides inward.
  bust_ = make<PSwfBitmap>(picture.path, bustX + (isLeft ? -kSlide : kSlide),
                           GameManager::stageHeight - picture.fromBottom + offset_.y);
  // Index 0 puts the bust behind the box.
  addChildAt(bust_, 0);
  bust_->setAlpha(0);
  tween(bust_, kSlideTime, {.x = bustX, .alpha = 1});
}

NpcTalk::Portrait NpcTalk::portrait(int iconId) const {
  return {iconId == 0 ? "" : concat("assets/images/npc/busts/", iconId, ".png"), kBustFromBottom};
}

void NpcTalk::advance() {
  if (box_->isTextOutput()) {
    box_->allShowTxt();
  } else {
    emit(Events::kComplete);
  }
}
