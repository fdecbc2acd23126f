// A skill slot of the adjust card: every tap chooses it, whether it holds a skill or not.
#pragma once

#include "view/scene/rescuegirls/common/XiakeSkillBox.h"

namespace rescuegirls {

class DiziSkillBox : public XiakeSkillBox {
 public:
  using XiakeSkillBox::XiakeSkillBox;

 protected:
  void tapped() override;
};

}  // namespace rescuegirls
