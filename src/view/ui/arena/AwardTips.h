// The arena's rank awards of the player's group, with the award that the standing earns marked and the button that
// takes the daily award. It shows while the award button is tapped, and hides at a tap elsewhere.
#pragma once

#include "ui/tips/CTipsBox.h"

class PSwfLoaderButton;

class AwardTips : public CTipsBox {
 public:
  static constexpr int kRowPitch = 125;

  static AwardTips& getInstance();
  // Disposes the panel; the next getInstance makes a new one.
  static void closeDispose();

  // The first binding builds the panel; later ones only refresh it.
  void Bind(Arg<DisplayObject> button);
  void updateAward();
  void hide();
  void dispose() override;

  int rowCount() const { return rows_; }
  bool takeEnabled() const;
  double highlightY() const;
  bool highlightShown() const;

 private:
  void stageTap(DisplayObject* target);
  void take();

  Weak<DisplayObject> button_;
  Ref<Bitmap> highlight_;
  Ref<PSwfLoaderButton> take_;
  int rows_ = 0;
};
