// Spends a rename card on a name that the player types. It opens its own dialog once its sheet has loaded.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;
class PInputText;
class RButton;
struct InfoPackItem;

class ChangeUserNamePanel : public RSprite {
 public:
  // `onRenamed` runs when the server has accepted the name.
  ChangeUserNamePanel(const InfoPackItem& card, Action onRenamed);

 private:
  void open();
  void send();
  void close();
  void enableButtons(bool enabled);

  const int cardItemId_;
  const int cardId_;
  const Action onRenamed_;
  Ref<CBigImages> sheet_;
  Ref<PInputText> input_;
  Ref<RButton> ok_;
  Ref<RButton> cancel_;
  Weak<PAlertPanel> dialog_;
};
