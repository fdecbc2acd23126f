// A row of the pet ranking. A tap on the pet's name shows the pet, asked for once per owner and pet.
#pragma once

#include "platform/data/Value.h"
#include "ui/list/BasicPageRender.h"

struct InfoPet;

class RankPetItem : public BasicPageRender<Value> {
 public:
  static constexpr char kPetInfo[] = "PetService.getPetInfo";

 protected:
  void render() override;

 private:
  void showPet();

  int petOwner_ = 0;
  int petId_ = 0;
  Ref<InfoPet> pet_;
};
