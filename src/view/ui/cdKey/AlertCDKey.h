// The gift-code dialog: the player types a code that the operators handed out, and the server says what it grants.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;
class PInputText;

class AlertCDKey : public RSprite {
 public:
  static constexpr char SERVICE_CDKEY[] = "ActivationCodeService.useActivationCode";

  // The open dialog's content, or a new one.
  static AlertCDKey& getInstance();

  AlertCDKey();
  void dispose() override;

  // Loads the sheet, then builds and queues the dialog.
  void show();

  // Where the dialog stands while the device's on-screen keyboard is up, and otherwise. A desktop shows none, and the
  // dialog stays where it is while the player types.
  static int liftedY(int stageHeight);
  static int restingY(int stageHeight);

 private:
  void build();
  void send();
  void lift(bool raised);
  void close();

  Ref<CBigImages> sheet_;
  Ref<PInputText> input_;
  Weak<PAlertPanel> dialog_;
  UniqueHandle move_;
};
