// The veil over the world boss's stage and the panel on it, by which the scene shows the wait (type 0, no veil), the
// revive cool-down (1), the event not open (2) and its end (3, the veil alone). While shown it takes every tap meant
// for the stage beneath.
#pragma once

#include "ui/base/RSprite.h"

class ICDPanel;
class Shape;

class WorldBossMask : public RSprite {
 public:
  enum Type { kWait = 0, kRevive = 1, kNotOpen = 2, kEnded = 3 };

  WorldBossMask();

  // Once, over the whole of `holder`; the veil starts hidden and the mask shown.
  void setUp(Sprite* holder);
  // Replaces the panel; it leaves the mask's own visibility alone, which only the revive panel restores.
  void show(int type, int seconds = 0);
  void close() { setVisible(false); }
  void dispose() override;

  const Ref<ICDPanel>& panel() const { return currPanel_; }
  bool veiled() const;

 private:
  Ref<ICDPanel> currPanel_;
  Ref<Shape> maskShape_;
};
