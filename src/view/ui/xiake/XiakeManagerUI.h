// The roster manager, which moves heroes between the front and the back hill. Its show data says where it leads back
// to: InfoXiakeFromDizi, InfoXiakeFromMPJY, or nothing.
#pragma once

#include "view/ui/BasicUI.h"

class XiakeManagerUI : public BasicUI {
 public:
  // Makes the sect-brotherhood scene fetch its disciples again.
  static inline Port<void()> reloadBrotherhood;

  static XiakeManagerUI& getInstance() { return singleton<XiakeManagerUI>(); }

 private:
  void onShow(const Value& data) override;
  void onBtnClose() override;

  Value showData_;
};
