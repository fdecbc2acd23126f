#include "view/scene/rescuegirls/common/XiakeSkillBox.h"

namespace rescuegirls {

XiakeSkillBox::XiakeSkillBox(int skillID, double x, double y, int bigType, bool showBg, int quality,
                             ClickHandler onClick)
    : ItemSkillIDBox(skillID, x, y, bigType, showBg, quality), onClick_(std::move(onClick)) {
  setMouseEvent(true);
  setClickFunction([this] { tapped(); });
}

// A slot with a skill answers with its tip, bound by openTips; an empty one is chosen.
void XiakeSkillBox::tapped() {
  if (showsSkill()) return;
  if (onClick_) onClick_(*this);
  setSelect(true);
}

}  // namespace rescuegirls
