// The bag window: the frame and the sheet around a PackPanel.
#pragma once

#include "view/ui/BasicUI.h"

class PackPanel;
struct InfoSystemJump;

class PackUI : public BasicUI {
 public:
  static PackUI& getInstance() { return singleton<PackUI>(); }

  bool isShowComplete() const { return isShowComplete_; }
  void showComplete() override;

 private:
  void onShow(const Value& data) override;
  void onBtnClose() override;

  Ref<InfoSystemJump> jump_;  // The link that the window was opened by, if any.
  Ref<PackPanel> content_;
  bool isShowComplete_ = false;
};
