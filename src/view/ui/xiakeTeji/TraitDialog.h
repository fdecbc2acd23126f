// Base of the dialogs of the special-trait screen. Making one queues it; the dialog then owns it.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;

class TraitDialog : public RSprite {
 protected:
  explicit TraitDialog(Ref<CBigImages> sheet);
  ~TraitDialog() override;

  // With a title of the sheet and a close button.
  void open(const std::string& type, Size size, const std::string& title);
  void closeDialog();
  // In place of an empty list: a hint, and a button that leads back to the recruit hall beneath the screen.
  void addNoHeroHint(Point middle);

  const Ref<CBigImages> sheet_;

 private:
  Weak<PAlertPanel> dialog_;
};
