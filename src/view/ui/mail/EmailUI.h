// The mail box: the list of announcements and of the player's mail, and the reading pane beside it.
#pragma once

#include "view/ui/BasicUI.h"

class EmailUI : public BasicUI {
 public:
  static EmailUI& getInstance() { return singleton<EmailUI>(); }

 private:
  void onShow(const Value& data) override;
  void requestList();
};
