// Base of the role and training tabs: the position strip, the roster behind it, and the choice of the disciple shown.
// A subclass adds its middle and right columns, which follow CHANGE_SHOW_DIZI, and then calls `start`.
#pragma once

#include <vector>

#include "view/ui/dizi/roster/ListRoleBar.h"

class DiziRoleListPanel;
class DiziLfCtrlPanel;
enum class GuideDirection;

class DiziColumnsTab : public RSprite {
 public:
  static constexpr Point kMiddleAt{120, 76};  // 434 by 556.
  static constexpr Point kRightAt{556, 76};   // 400 by 556.

 protected:
  // `othersKind` is the roster that the strip's button opens.
  explicit DiziColumnsTab(RosterKind othersKind);

  // Loads the line-up, and offers the strip's positions to the tutorial for their points, each arrow ending at its tip
  // on the strip.
  struct PositionPoint {
    int point;
    Point tip;
    GuideDirection way;
  };
  void start(const std::vector<PositionPoint>& points);

 private:
  void showFirstDizi();
  void askForRoster(int positionToFill);
  void openRoster();
  void fillPosition(const InfoDiziNpc& disciple, int position);
  void showOutsider(const InfoDiziNpc& disciple);

  const RosterKind othersKind_;
  Ref<DiziLfCtrlPanel> strip_;
  Weak<DiziRoleListPanel> roster_;
  std::optional<int> wantedRoster_;  // While its list loads: the position to fill, or 0 for a look at the others.
};
