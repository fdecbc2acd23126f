// The dialog that buys a privilege for 7 days, for 30 days or for good.
#pragma once

#include <array>

#include "ui/base/RSprite.h"

class CMovieBigImagesTexiao;
class PBmpButton;
struct TequanTb;

class ActivatePanel : public RSprite {
 public:
  // Opens the dialog; the dialog then owns it.
  explicit ActivatePanel(Ref<TequanTb> record);

  // Shows the record's description, and its buttons by the player's level.
  void update(const Ref<TequanTb>& record);

 private:
  struct Term {
    Ref<PBmpButton> button;
    Ref<CMovieBigImagesTexiao> shine;
  };

  void applyButtons();
  void ask(int term, int price);
  void buy(int term);

  Ref<TequanTb> record_;
  Ref<TextField> description_;
  Ref<TextField> level_;
  std::array<Term, 3> terms_;
};
