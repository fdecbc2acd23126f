// The skill chooser of the saved-set editor: an overlay over the whole stage with the store's skills, six to a page,
// and their count against the limit.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"
#include "view/ui/skillTuiJian/SavedSkillSets.h"

class SkillListItem;
template <class Cell>
class RPageMovePanel;

class SkillListPanel : public RSprite {
 public:
  // "<font color='#ff3b52'>N</font><font color='#c0ae78'>/M</font>".
  static std::string countText(int count, int maximum);

  SkillListPanel(Sprite& parent, double xx, double yy, Action backHandler, const std::vector<Ref<InfoSetSkill>>& skills,
                 int maxSkill);
  void onBackHandler();

 private:
  Action back_;
  Ref<RPageMovePanel<SkillListItem>> grid_;
};
