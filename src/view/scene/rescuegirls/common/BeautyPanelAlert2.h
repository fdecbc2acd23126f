// The invitation into the rescue that the home city shows during the tutorial: the four beauties, the typed text and
// the go button, which opens the rescue. It places itself over everything and removes itself.
#pragma once

#include "ui/base/RSprite.h"

namespace rescuegirls {

class BeautyPanelAlert2 : public RSprite {
 public:
  static constexpr int kGoPoint = 109102;

  // Opens the overlay.
  static void open();

  BeautyPanelAlert2();
  void dispose() override;

 private:
  void showGo();
};

}  // namespace rescuegirls
