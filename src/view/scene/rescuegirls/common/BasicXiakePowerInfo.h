// The fighter card of the loyalty hall and of the hire and popularity rows: no health bar, and each icon takes taps
// only when its owner asked for them.
#pragma once

#include "view/scene/rescuegirls/common/XiakeInfo.h"

namespace rescuegirls {

class BasicXiakePowerInfo : public XiakeInfo {
 public:
  BasicXiakePowerInfo(Action onChange = {}, Action onPetChange = {}, Action onXinfaChange = {},
                      std::function<void(int position)> onSkillChange = {});

 protected:
  void checkGY() override;
};

}  // namespace rescuegirls
