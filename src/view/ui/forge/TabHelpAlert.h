// The help of the wash and transfer tabs: one dialog with a tab for each.
#pragma once

#include "ui/alert/HelpAlert.h"

class TabHelpAlert : public HelpAlert {
 public:
  TabHelpAlert(Arg<CBigImages> sheet, bool showsWash);
};
