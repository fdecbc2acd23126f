// A disciple's trait and combination bonuses, grey unless in force, with his remarks beneath them.
#pragma once

#include "ui/base/RSprite.h"

class RVScrollBar;
struct InfoDiziNpc;

class DiziZuhePanel : public RSprite {
 public:
  DiziZuhePanel();

  // The record may be missing.
  void show(Arg<const InfoDiziNpc> disciple);
  void hide() { setVisible(false); }

 private:
  void addBonuses(const InfoDiziNpc& disciple);
  void addRow(int buffId, bool inForce);

  Ref<RSprite> rows_;
  Ref<RVScrollBar> rowScroller_;
  Ref<DisplayObject> noCombinations_;
  Ref<TextField> remarks_;
  Ref<RVScrollBar> remarkScroller_;
};
