// The plain dialog in which the desktop's kits speak. It needs no asset and lies above the whole game, as a device's
// own dialogs do.
#pragma once

#include "ui/base/RSprite.h"

class KitDialog : public RSprite {
 public:
  struct Field {
    std::string caption;
    bool secret = false;
  };
  struct Button {
    std::string caption;
    Action action;  // Runs once the dialog has closed.
  };

  // All texts are plain. The last button is the stressed one.
  static Ref<KitDialog> open(const std::string& title, const std::string& text, const std::vector<Button>& buttons,
                             const std::vector<Field>& fields = {});
  KitDialog();

  // What the player has typed, also after the dialog has closed.
  std::string entered(size_t field) const { return inputs_.at(field)->text(); }

 private:
  double addField(RSprite& card, const Field& field, double y);
  void addButtons(RSprite& card, const std::vector<Button>& buttons, double y);

  std::vector<Ref<TextField>> inputs_;
};
