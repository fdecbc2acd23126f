// The content of the mail box. It fetches the mail selected in the list for the reading pane.
#pragma once

#include "ui/base/RSprite.h"

class EmailDescPanel;
class EmailListPanel;
struct InfoEmailPanel;

class EmailReceivePanel : public RSprite {
 public:
  EmailReceivePanel(const Ref<CBigImages>& sheet, Ref<InfoEmailPanel> mail);

 private:
  void readSelected();

  Ref<EmailListPanel> list_;
  Ref<EmailDescPanel> pane_;
};
