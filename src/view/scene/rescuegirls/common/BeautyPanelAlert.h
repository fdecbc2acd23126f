// The pavilion of the rescued beauties, opened from the rescue map: the four portraits, freed or still locked, and a
// line of hers when a freed beauty is tapped.
#pragma once

#include "view/scene/rescuegirls/common/BasicPanelAlert.h"

namespace rescuegirls {

class BeautyPanelAlert : public BasicPanelAlert {
 public:
  BeautyPanelAlert(Action onClose, int openNum = 4);
  void build() override;
  // One of the lines of beauty `id`, drawn at random; empty when she has none.
  static std::string lineOf(int id);

 private:
  Action onClose_;
  int openNum_;
};

}  // namespace rescuegirls
