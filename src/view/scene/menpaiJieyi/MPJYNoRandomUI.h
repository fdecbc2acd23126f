// The brotherhood's view when nothing can be picked at random: the way to recruit, and to the manual choice while the
// back hill holds disciples.
#pragma once

#include "view/scene/menpaiJieyi/MPJYView.h"

class MPJYNoRandomUI : public MPJYView {
 public:
  static MPJYNoRandomUI& getInstance() { return singleton<MPJYNoRandomUI>(); }

 private:
  void build() override;
};
