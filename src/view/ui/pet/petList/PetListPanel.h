// The list of pets laid over the pet window, from which a tab chooses one: all pets, those outside the line-up, or
// all after a card that takes the position's pet off.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

struct InfoPet;

class PetListPanel : public RSprite {
 public:
  enum Kind { kAll = 1, kNotLinedUp = 2, kLineup = 3 };
  static constexpr int kGuidePoint = 207111;

  // Gets the chosen card's pet: none for the take-off card. Not called when the list is closed without a choice.
  using ChoiceHandler = std::function<void(const Ref<InfoPet>&)>;

  // Lays a new list over the pet window.
  static void open(Kind kind, ChoiceHandler callBack);

  PetListPanel(Kind kind, ChoiceHandler callBack);
  void dispose() override;

 private:
  void choose(const Ref<InfoPet>& pet);

  ChoiceHandler callBack_;
};
