// The right column of the role tab: the details or the combination bonuses of the disciple shown.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/dizi/data/DiziEvents.h"

class DiziInfoPanel;
class DiziZuhePanel;
struct InfoDiziNpc;

class DiziRoleRtPanel : public RSprite {
 public:
  DiziRoleRtPanel();

 private:
  void redraw();

  DiziEvents::SideView view_ = DiziEvents::SideView::Details;
  Ref<InfoDiziNpc> disciple_;
  Ref<DiziInfoPanel> details_;  // Each is built when it is first shown.
  Ref<DiziZuhePanel> combinations_;
};
