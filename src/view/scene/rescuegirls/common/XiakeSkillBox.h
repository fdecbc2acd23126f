// A skill slot of a rescue card. The cards' own slots show the skill's tip when they hold one; the adjust card's
// (DiziSkillBox) take every tap as a choice of the slot.
#pragma once

#include <functional>

#include "ui/icon/ItemSkillIDBox.h"

namespace rescuegirls {

class XiakeSkillBox : public ItemSkillIDBox {
 public:
  using ClickHandler = std::function<void(XiakeSkillBox&)>;
  static constexpr int kSizeClass = 6;

  XiakeSkillBox(int skillID = 0, double x = 0, double y = 0, int bigType = kSizeClass, bool showBg = true,
                int quality = 0, ClickHandler onClick = {});

  bool showsSkill() const { return skillID() > 0 || skillTb(); }
  int position = 0;  // 1 to 3, set by the owner.

 protected:
  virtual void tapped();
  ClickHandler onClick_;
};

}  // namespace rescuegirls
