// The card area of the card-flip sign-in: three cards are dealt face up, turn face down and shuffle; the card tapped
// is flipped by the server, and then the others.
#pragma once

#include <optional>
#include <vector>

#include "model/Wallet.h"
#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBmpNumEasy;
namespace newSign {
class Pai;
}

class FanpaiPanel : public RSprite {
 public:
  static constexpr char SERVER_GET_DRAW[] = "MonthRewardService.getDraw";

  FanpaiPanel();

 private:
  void begin();
  void deal();
  void shuffle();
  void idle();
  void tapped(newSign::Pai& card);
  void onFlip(const Value& content);
  void revealOthers(const Value& drops);
  void afterAward();
  void setTaps(bool on);
  void slide(int card, int slot, Duration time, Duration delay, Ease ease, Action onComplete = {});

  std::vector<Ref<newSign::Pai>> cards_;
  std::vector<Point> slots_;
  Ref<CBmpNumEasy> flips_;
  Weak<newSign::Pai> tapped_;
  UniqueHandle delay_;
  int closedCount_ = 0;
  // The flip's award, booked by its answer, from then until its pop-up credits it once the cards have turned.
  std::optional<Wallet::AwardOwed> owed_;
};
