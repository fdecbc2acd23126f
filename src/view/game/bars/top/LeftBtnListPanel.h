// The row of buttons under the balances: strategy guides, gift codes and the edition's links to its publisher.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class LeftBtnListPanel : public RSprite {
 public:
  // The buttons are chosen once, by the edition and the first login.
  LeftBtnListPanel();

 private:
  // A button of the pictures `stem` + "1.png" and "2.png".
  void addLink(const std::string& stem, Action onTap);
  void addAreaLinks();
  void addEditionLinks();
};
