// The strategy guides: where each resource is earned, and how each roaming boss is beaten. All from the static tables.
#pragma once

#include "view/ui/BasicUI.h"

class GonglueUI : public BasicUI {
 public:
  static GonglueUI& getInstance() { return singleton<GonglueUI>(); }

 private:
  void onShow(const Value& data) override;
  void build();
};
