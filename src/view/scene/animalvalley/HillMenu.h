// The two-choice menu that opens over a tapped hill: the manual exploration above, the automatic search below, on the
// side of the hill that the map leaves room on. One instance, set up by each valley.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

class PBmpButton;
struct AnimalBtnData;

class HillMenu : public RSprite {
 public:
  using Choice = std::function<void(const Ref<AnimalBtnData>& hill)>;
  static constexpr int kRight = 1, kLeft = -1;

  static HillMenu& getInstance() { return singleton<HillMenu>(); }
  // Where a button's centre stands for a side: the manual one is always the upper one.
  static Point buttonCentre(int side, bool manual);

  // Only its two buttons take taps: the ring around them, clear in its middle, leaves the hill beneath to its own.
  HillMenu() : RSprite(true) { setMouseEnabled(false); }
  void setUpMenu(Sprite& holder, Choice manual, Choice automatic);
  void showMenu(double x, double y, Ref<AnimalBtnData> hill, int side);
  void hideMenu();
  void dispose() override;

  const Ref<PBmpButton>& manualButton() const { return manual_; }
  const Ref<PBmpButton>& autoButton() const { return auto_; }

 private:
  void reset(int side);
  void choose(bool manual);

  Choice onManual_, onAuto_;
  Ref<AnimalBtnData> hill_;
  Ref<PBmpButton> manual_, auto_;
};
