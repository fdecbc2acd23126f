// The pagoda's mode button: into the secret rooms from the floors, and back. Taps within a second of the last are
// dropped.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

class CBigImages;
class PBmpButton;

class BtnMishi : public RSprite {
 public:
  using ClickAction = std::function<void(bool isPve)>;

  explicit BtnMishi(ClickAction onClick = {}, Duration delay = 1000ms);

  void build(Arg<CBigImages> sheet);
  bool isPVE() const { return isPVE_; }
  // Calls the action.
  void setIsPVE(bool isPve);
  // Only shows the mode.
  void updateBtnStatus(bool isPve);
  void dispose() override;

 private:
  void tapped();

  bool isPVE_ = true;
  ClickAction onClick_;
  Duration delay_;
  bool locked_ = false;
  Ref<CBigImages> sheet_;
  Ref<PBmpButton> button_;
  UniqueHandle unlock_;
};
