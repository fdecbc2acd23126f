/*
 * Stacks two backgrounds on each round's board and shows one of them, so moving the highlight
 * needs no rebuilding. The bar builds its boards once from the game, and every change of round
 * then goes through setState.
 */
#include "view/scene/recruit/guess/TimeBoardBar.h"

#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/items/HallStyle.h"

namespace {

constexpr double kPitch = 200;

}  // namespace

class TimeBoard : public RSprite {
 public:
  TimeBoard(int round, int grade, int prize)
      : plain_(addPicture({}, hallSheet(), "guess/img_board_bg")),
        highlighted_(addPicture({}, hallSheet(), "guess/img_board_selectbg")) {
    // The pictures count from 1: round 0 shows guess/img_time1.
    addPicture({}, hallSheet(), concat("guess/img_time", round + 1))->centerOn({plain_->width() / 2, 26});
    addPicture({48, 46}, hallSheet(), HallStyle::soulDot(grade, Soul::kBlue));
    addAt<CBmpNumEasy>({88, 47}, prize, 2);
  }

  void setState(bool selected) {
    plain_->setVisible(!selected);
    highlighted_->setVisible(selected);
  }

 private:
  Ref<Bitmap> plain_;
  Ref<Bitmap> highlighted_;
};

TimeBoardBar::TimeBoardBar(const DiceGame& game) {
  // With the pitch of 200, round 2 stands at x = 400.
  for (int round = 0; round < kDiceRounds; ++round)
    boards_.push_back(addAt<TimeBoard>({round * kPitch, 0}, round, game.type, game.prizes[round]));
  setState(game.times);
}

void TimeBoardBar::setState(int round) {
  // A round that matches no board leaves them all plain.
  for (int i = 0; i < kDiceRounds; ++i) boards_[i]->setState(i == round);
}
