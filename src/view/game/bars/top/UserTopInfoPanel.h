// The top bar: the head panel, the balances that drop down from behind it, and the right-hand buttons.
#pragma once

#include "ui/base/RSprite.h"

class MouseEvent;
class RightBtnListPanel;
class UserHeadPanel;

class UserTopInfoPanel : public RSprite {
 public:
  // The sheet that all parts of the bar share. Empty while there is no bar.
  static Ref<CBigImages> bigImages;

  // The bar is empty, and its operations do nothing, until the sheet has loaded.
  UserTopInfoPanel();

  // For a new login: shows the player afresh, and asks for the team's power.
  void update();
  void showRtBtnList(bool show);
  void updateRightBtnList();

 private:
  void build();
  void addDropDown();
  void toggleDropDown();
  bool shutsDropDown(const MouseEvent& tap) const;

  Ref<UserHeadPanel> head_;
  Ref<RightBtnListPanel> rightButtons_;
  Ref<RSprite> dropDownHolder_;  // Slides away with the city.
  Ref<RSprite> dropDown_;        // Slides open and shut.
  bool dropDownOpen_ = false;
  UniqueHandle outsideTap_;
};
