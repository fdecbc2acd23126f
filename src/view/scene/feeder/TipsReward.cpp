#include "view/scene/feeder/TipsReward.h"

#include <cmath>

#include "core/Lan.h"
#include "platform/data/Numbers.h"

namespace feeder {

TipsReward::TipsReward(double rewardBuff) { addTF(Lan::t(3032, formatNumber(std::trunc(rewardBuff / 100))), 10); }

}  // namespace feeder
