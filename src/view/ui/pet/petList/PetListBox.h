// One card of the pet list: a pet with its picture, grade, stars and attributes, or the take-off card.
#pragma once

#include "model/pet/InfoPet.h"
#include "ui/list/BasicPageRender.h"

// A card's record: no pet for the take-off card.
struct PetListEntry {
  Ref<InfoPet> pet;
  bool operator==(const PetListEntry&) const = default;
};

class PetListBox : public BasicPageRender<PetListEntry> {
 public:
  static constexpr Size kSize{310, 595};

  PetListBox();

  const Ref<InfoPet>& infoPet() const;

 protected:
  void render() override;

 private:
  void drawPet(const InfoPet& pet);
};
