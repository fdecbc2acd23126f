// The one-key panel's view of a finished run: its awards in a scrolled list, and the collect button.
#pragma once

#include "model/drop/DropRecord.h"
#include "ui/base/RSprite.h"

namespace oneKeyBranch {

class PanelZXAward : public RSprite {
 public:
  PanelZXAward();
  // Replaces the cells; a missing or empty list changes nothing.
  void setData(const DropList& drops);

 private:
  Ref<RSprite> cells_;
  Ref<RSprite> scroller_;
};

}  // namespace oneKeyBranch
