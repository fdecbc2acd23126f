/*
 * Copies a pet's entry and looks up its table row. pet_id must stay declared before Tb, since
 * members are initialized in that order and the lookup uses it.
 */
#include "model/battle/PetInfo.h"

#include "model/tb/TbResourceManager.h"

PetInfo::PetInfo(const Value& pet)
    : id(pet["id"].toInt()),
      pet_id(pet["pet_id"].toInt()),
      pet_name(pet["pet_name"].toString()),
      pet_color(pet["pet_color"].toInt()),
      extra_hp(pet["extra_hp"].toInt()),
      Tb(getTb<PetTb>(pet_id)) {}
