// The popup that introduces celebrities a reward has brought: one at a time on the left with arrows to page, and on
// the right the four skills that the shown one teaches. It sends nothing; closing is the player's only action.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class PAlertPanel;

namespace celebrity {
class LeftPanel;
class RightPanel;
}  // namespace celebrity

class MakeFriendsPanel : public RSprite {
 public:
  static constexpr char kDialogType[] = "mingren_jiejiao_alert";

  static MakeFriendsPanel& getInstance() { return singleton<MakeFriendsPanel>(); }

  MakeFriendsPanel();
  ~MakeFriendsPanel() override;

  // Takes over the ids; a second call while one list is shown replaces it.
  void show(std::vector<int> teacherIDList);
  void close();
  void dispose() override;

  const std::vector<int>& teachers() const { return teachers_; }

  Ref<CBigImages> bigImages;
  Ref<CBigImages> bigImages2;

 private:
  void build();

  std::vector<int> teachers_;
  Weak<PAlertPanel> dialog_;
  Ref<celebrity::LeftPanel> left_;
  Ref<celebrity::RightPanel> right_;
  UniqueHandle changes_;
};
