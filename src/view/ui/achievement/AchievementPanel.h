// The pop-up of a granted achievement: its name and description, the way to the wing that uses it, and a close button
// that pages through the achievements still waiting.
#pragma once

#include "view/ui/BasicUI.h"

class AchievementPanel : public BasicUI {
 public:
  static AchievementPanel& getInstance() { return singleton<AchievementPanel>(); }

  // The registry key of the wing where the record's achievement is used.
  static const char* wingOf(const Value& record);

  void updata(const Value& record);

 protected:
  void onShow(const Value& data) override;

 private:
  void closeOrNext();
  void find();

  Value record_;
  Ref<TextField> title_;
  Ref<TextField> desc_;
};
