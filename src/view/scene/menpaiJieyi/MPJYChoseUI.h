// The brotherhood's manual choice: every back-hill disciple with a check box, select-all for the page shown, and the
// send button.
#pragma once

#include "view/scene/menpaiJieyi/MPJYView.h"

class ChoseAllSelect;

class MPJYChoseUI : public MPJYView {
 public:
  static MPJYChoseUI& getInstance() { return singleton<MPJYChoseUI>(); }

  // The select-all box is unticked; nothing while the view is closed.
  void clearSelect();
  void dispose() override;

 private:
  void build() override;

  Ref<ChoseAllSelect> allSelect_;
};
