// The friends panel: the friend list, candidates to invite, and the applications received.
#pragma once

#include "view/ui/BasicUI.h"

class MyFriendsUI : public BasicUI {
 public:
  static MyFriendsUI& getInstance() { return singleton<MyFriendsUI>(); }

 private:
  void onShow(const Value& data) override;
};
