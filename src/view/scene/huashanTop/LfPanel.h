// The ladder's side column: hero ranking, news and rank awards, with the awards' glow and the clock to the next
// award settlement, at whose end the ladder is loaded again.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/huashanTop/HuashanSubject.h"

class CMovieBigImagesTexiao;
class PCountdown;

class LfPanel : public RSprite, public IObserver {
 public:
  static constexpr char kHeroes[] = "LadderService.heroes";
  static constexpr char kNews[] = "LadderService.topNews";
  // A settlement time that is still 0 asks again this long after the last time it asked.
  static constexpr int kLeastPauseMs = 30000;

  LfPanel();

  void update(const HuaShanTopData& data) override;
  static bool receivable(int lastRank, int isReceive) { return lastRank <= 1000 && isReceive < 1; }

  Ref<CMovieBigImagesTexiao> _texiao;

 private:
  void clockEnded();

  Ref<TextField> clock_;
  Ref<PCountdown> countdown_;
  int64_t lastReloadAt_ = -kLeastPauseMs;
  UniqueHandle reloadDue_;
};
