// Offers the formations that may assist a seven-position one, and fills or empties one of its two slots.
#pragma once

#include "view/scene/formation/model/OpenFormation.h"
#include "view/scene/formation/widgets/FormationCover.h"

class SPageMovePanel3D;

class FuzhenChosePanel : public FormationCover {
 public:
  // `onChanged` runs when the main formation's record has taken the server's answer.
  FuzhenChosePanel(Ref<OpenFormation> main, int slot, Action onChanged);

 private:
  int currentAssist() const { return main_->formationInfo.assists.at(slot_ - 1).id; }
  void showOffers();
  void choose(const OpenFormation& assist);

  const Ref<OpenFormation> main_;
  const int slot_;
  const Action onChanged_;
  Ref<SPageMovePanel3D> grid_;
};
