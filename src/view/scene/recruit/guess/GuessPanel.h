// The dice game: up to three rounds of calling big or small against the host, each for a prize of souls.
#pragma once

#include "model/recruit/DiceGame.h"
#include "ui/base/RSprite.h"
#include "view/scene/recruit/NowRecruitAction.h"

class BottomBtnBar;
class MCDice;
struct NowRecruitBasicInfo;
class TimeBoardBar;

class GuessPanel : public RSprite {
 public:
  static constexpr const char* kName = NowRecruitAction::PANEL_GUESS;

  explicit GuessPanel(const DiceGame& game);

 private:
  void addBust(const std::string& iconId, int side);
  void choose(DiceCall call);
  void send(DiceCall call, int goldPrice);

  // The steps of a throw, a second apart.
  void showResult(const DiceThrow& result);
  void reveal(const DiceThrow& result);
  void announce(const DiceThrow& result);
  void goOn(const DiceThrow& result);

  Ref<NowRecruitBasicInfo> state_;
  Ref<TimeBoardBar> boards_;
  Ref<MCDice> dice_;
  Ref<RSprite> bubbles_;
  Ref<BottomBtnBar> bar_;
  Handle prize_;  // Pays when it is cancelled, or when the player leaves before that.
};
