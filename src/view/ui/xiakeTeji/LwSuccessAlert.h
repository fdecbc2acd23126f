// Shows a hero with the special trait just comprehended.
#pragma once

#include "view/ui/xiakeTeji/TraitDialog.h"

struct TraitCandidate;

class LwSuccessAlert : public TraitDialog {
 public:
  LwSuccessAlert(Ref<CBigImages> sheet, const TraitCandidate& hero, int traitId);
};
