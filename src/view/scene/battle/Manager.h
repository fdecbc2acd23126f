// The sequencer: takes one play of a report through its bouts and small rounds. The stage animates each action group
// and reports back; the sequencer knows nothing of skills or positions. Its waits do not follow the replay speed.
#pragma once

#include "platform/base/Object.h"

class NowPKBattleScene;
struct InfoPKBattleData;

class Manager : public Object {
 public:
  explicit Manager(NowPKBattleScene& scene);
  ~Manager() override;
  void dispose() override;

  // Loads the atlases that a bout shows before its fighting, then plays the first bout.
  void start();
  // Plays the bout that lies `step` away from its beginning, if there is one.
  void playNext(int step);

 private:
  void round(int boutIndex);
  void awaitStage();
  void showSpecialBuffs();
  void showPetPotential();
  void beginFighting();
  void playGroup();
  void endRound();
  void knockOut();
  // Goes on after the delay when something is being shown, else at once.
  void proceed(bool showing, Duration delay, Action next);

  NowPKBattleScene& scene_;
  Ref<InfoPKBattleData> report_;
  int boutIndex_ = -1;
  int boutsBegun_ = 0;  // Tells a bout's reads from those of a bout that was left.
  int roundIndex_ = 0;
  int groupIndex_ = 0;
  UniqueHandle endLock_;
  UniqueHandle nextStep_;  // Only one step ever waits, so a jump leaves none behind.
};
