/*
 * Picks the experience counters for the chosen kind of training, and falls back to the default
 * full bar without numbers where that training can go no further.
 */
#include "view/ui/dizi/train/TrainProgress.h"

#include "model/disciple/InfoDiziNpc.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NpcLevelTb.h"
#include "model/tb/player/LevelTb.h"
#include "model/tb/skill/XinjinTb.h"

namespace {

double expForNextLevel(int level, bool isSectLeader) {
  if (isSectLeader) {
    // The sect leader's need comes from a table of its own; a level without a row gives a need of
    // 0.
    const auto row = getTb<LevelTb>(level);
    return row ? row->need_exp : 0;
  }
  const auto row = getTb<NpcLevelTb>(level);
  return row ? row->exp : 0;
}

TrainProgress counted(double current, double total) { return {true, current, total}; }

}  // namespace

TrainProgress TrainProgress::of(const InfoDiziNpc& disciple, DiziEvents::TrainType type, bool isSectLeader) {
  switch (type) {
    case DiziEvents::TrainType::Level: return counted(disciple.exp, expForNextLevel(disciple.level, isSectLeader));
    case DiziEvents::TrainType::Aptitude:
      if (isSectLeader || disciple.rate >= InfoDiziNpc::kTopRate || !disciple.infoGrowRateStatus) break;
      return counted(disciple.proRate, disciple.infoGrowRateStatus->max);
    case DiziEvents::TrainType::MindState:
      if (!canRaiseMindState(disciple)) break;
      return counted(disciple.xinjing_exp, disciple.xinjinTb->next_exp);
  }
  return {};
}

// Three things rule it out: no mind-state row, a row that asks for no experience, and a level
// already at this disciple's own maximum.
bool canRaiseMindState(const InfoDiziNpc& disciple) {
  const auto& state = disciple.xinjinTb;
  return state && state->next_exp > 0 && state->xinjing_level < disciple.xinjinMaxLevel;
}
