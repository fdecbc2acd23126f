// Asks before the player stations himself in a city. A tick in its box, confirmed by OK, answers it for every later
// entry until the application ends.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

class SCheckBox;

class ABAlertEnterCity : public RSprite {
 public:
  using Enter = std::function<void(int city_id)>;

  // Set only by an OK with the box ticked; neither leaving the battle nor logging out clears it.
  static bool isAuto;

  // Enters at once when the player asked not to be asked again.
  static void open(int city_id, Enter enter);

  ABAlertEnterCity();
  bool ticked() const;

 private:
  Ref<SCheckBox> box_;
};
