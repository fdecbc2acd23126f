// The dialog in which the player renames the current pet. It refuses an empty name and a name the player cannot pay
// for; anything else goes to the server as typed.
#pragma once

#include <functional>
#include <string>

#include "ui/base/RSprite.h"

class InfoPetManager;
class PInputText;

class PetChangeNamePanel : public RSprite {
 public:
  static constexpr char kQueue[] = "changePetName";

  using NameHandler = std::function<void(const std::string& name)>;

  // Builds the dialog and queues it.
  static void open(const Ref<InfoPetManager>& model, NameHandler callBack);

  PetChangeNamePanel(int price, NameHandler callBack);
  void dispose() override;

  // The checks of the OK button; true when the name was handed on.
  bool confirm();

 private:
  int price_;
  NameHandler callBack_;
  Ref<PInputText> input_;
};
