// Lets the player pick a disciple for a slot of the discovery.
#pragma once

#include "view/scene/formation/model/DiziData.h"
#include "view/scene/formation/widgets/FormationCover.h"

class DiziChosePanel : public FormationCover {
 public:
  // `chosenIds` are on the slots already, and are left out.
  DiziChosePanel(std::function<void(const DiziData&)> onChoose, std::vector<int> chosenIds);
};
