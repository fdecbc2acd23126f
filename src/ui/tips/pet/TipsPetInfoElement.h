// The body that explains a pet: title, quality, leanings and stats.
#pragma once

#include "model/pet/InfoPet.h"
#include "ui/tips/TipsRow.h"

class TipsPetInfoElement : public TipsRow<InfoPet> {
 private:
  void fill(const Ref<InfoPet>& pet) override;
};
