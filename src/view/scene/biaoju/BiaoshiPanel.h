// The guard hire: one guard at a time in the details box, arrows that page through the guards, and a button that opens
// the list of all of them. Once a guard is hired, the panel shows him and locks paging, choosing and both invitations.
#pragma once

#include "ui/base/RSprite.h"

class CRightLeftButton;
class PBmpButton;

namespace biaoju {

class BiaoshiMsg;

class BiaoshiPanel : public RSprite {
 public:
  BiaoshiPanel();

  void show();
  void hide() { setVisible(false); }
  void dispose() override;

  // The index after a step of `step` through `count` guards, wrapping at both ends.
  static int stepIndex(int index, int step, int count);

 private:
  void refresh();
  void hired(int grade);
  void openList();

  Ref<CBigImages> sheet_;
  Ref<BiaoshiMsg> details_;
  Ref<CRightLeftButton> arrows_;
  Ref<PBmpButton> chooseBtn_;
  int index_ = 0;
  int pageCount_ = 0;
};

}  // namespace biaoju
