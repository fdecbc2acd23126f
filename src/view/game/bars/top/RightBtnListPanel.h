// The grid of icons at the top right: offers, the market, running events, the gift list and the activity toggle.
#pragma once

#include <string>
#include <vector>

#include "ui/base/RSprite.h"

class SmallIconAlert;
class SmallIconBtn;
class Value;

class RightBtnListPanel : public RSprite {
 public:
  RightBtnListPanel();
  void dispose() override;

  // Adds, removes, lights and places the icons as the player's state asks.
  void updateRightBtnList();

 private:
  // Makes the icon at the end of the list, or frees it. Gives `present` back.
  bool keepIcon(Ref<SmallIconBtn>& icon, bool present, const std::string& image, Action onTap);
  void updateIcons();
  void layOut();
  void applyToggle();
  void onFirstCharge(const Value& message);

  std::vector<Ref<DisplayObject>> entries_;
  Ref<RSprite> icons_;  // All entries but the toggle.
  Ref<SmallIconAlert> eventBox_;
  Ref<SmallIconBtn> toggle_;
  Ref<SmallIconBtn> firstTopUp_;
  Ref<SmallIconBtn> market_;
  Ref<SmallIconBtn> timedEvents_;
  Ref<SmallIconBtn> serverWar_;
};
