/*
 * Fixes the tip's line at construction, a buff of 1250 reading 12, and adds it at each update.
 */
#include "view/scene/feeder/TipsReward.h"

#include <cmath>

#include "core/Lan.h"
#include "platform/data/Numbers.h"

namespace feeder {

TipsReward::TipsReward(double rewardBuff) : line_(Lan::t(3032, formatNumber(std::trunc(rewardBuff / 100)))) {}

void TipsReward::update() {
  RTipsData::update();
  addTF(line_, 10);
}

}  // namespace feeder
