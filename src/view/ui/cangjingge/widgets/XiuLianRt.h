// The pavilion's right panel: the teacher view and the break-through view over one background, one shown at a time.
#pragma once

#include "ui/base/RSprite.h"

class ICultivationImages;
class PanelRtBreak;
class PanelRtMingren;
struct InfoSkillLevelUp;

class XiuLianRt : public RSprite {
 public:
  explicit XiuLianRt(double x = 630, double y = 138, ICultivationImages* host = nullptr);
  void dispose() override;

  // Without a record only the view switches, keeping what it showed last.
  void update(const InfoSkillLevelUp* information, bool isBreak = false);

  Ref<PanelRtMingren> RspMingren;
  Ref<PanelRtBreak> RspBreak;
};
