// What the battle's end brings the player: his contribution, his reward and, among the ten best, his place and its
// reward. Both rewards are his at once; the window closes itself after five seconds.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;
class PCountdown;
struct InfoABAllEndAward;

class ABAlertFinishBattle : public RSprite {
 public:
  static constexpr int kWidth = 540, kHeightTopTen = 445, kHeight = 355, kSeconds = 5;

  explicit ABAlertFinishBattle(const InfoABAllEndAward& award);

  static void open(const InfoABAllEndAward& award);
  static bool inTopTen(int rank_in_all) { return rank_in_all >= 1 && rank_in_all <= 10; }

 private:
  Ref<PCountdown> countdown_;
  Weak<PAlertPanel> dialog_;
};
