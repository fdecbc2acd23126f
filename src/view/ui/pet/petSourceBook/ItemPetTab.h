// One tab of the catalogue's strip: a kind of pet, or the super-pet page when it has no row.
#pragma once

#include "model/tb/pet/PetTb.h"
#include "ui/list/BasicMoveBox.h"

class ItemPetTab : public BasicMoveBox<Ref<PetTb>> {
 public:
  static constexpr Size kSize{133, 58};
  static constexpr int kSuperPetKind = 7;

  ItemPetTab();

 protected:
  void showData() override;
  void showSelect() override;

 private:
  Ref<Bitmap> picture_;
};
