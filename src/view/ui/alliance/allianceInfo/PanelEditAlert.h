// The leader's notice editor. It reports its text through alliance_notice_change each time the input loses the focus,
// and lifts its dialog above the device's on-screen keyboard while that is up; a desktop shows none.
#pragma once

#include "ui/base/RSprite.h"

class PInputText;

class PanelEditAlert : public RSprite {
 public:
  static constexpr int kDialogHeight = 350;

  PanelEditAlert(Ref<CBigImages> sheet, const std::string& notice);

 private:
  void moveDialog(double y);
  void focused();
  void left();

  Ref<PInputText> input_;
  bool focused_ = false;
};
