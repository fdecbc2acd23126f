/*
 * Reads a pet record into fields through a table of keys and member addresses, then derives the
 * power and the table row from them. The raw record is kept as well, so that toInfoPet can build
 * the pet screens' own type from it.
 */
#include "view/scene/rescuegirls/model/VoPetInfo.h"

#include "model/pet/InfoPet.h"
#include "model/rtools/Power.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/pet/PetTb.h"

namespace rescuegirls {

void VoPetInfo::update(const Value& data) {
  if (data.isNull()) return;
  source_ = data;
  // A new whole-number field needs a row here besides its declaration, or it stays 0. The
  // addresses belong to this object, so the table is built anew on each call.
  const std::pair<const char*, int*> fields[] = {{"id", &id},
                                                 {"uid", &uid},
                                                 {"pet_id", &pet_id},
                                                 {"pet_color", &pet_color},
                                                 {"pet_star", &pet_star},
                                                 {"pet_exp", &pet_exp},
                                                 {"pet_position", &pet_position},
                                                 {"hp_lv", &hp_lv},
                                                 {"attack_lv", &attack_lv},
                                                 {"defense_lv", &defense_lv},
                                                 {"shenfa_lv", &shenfa_lv},
                                                 {"bone_lv", &bone_lv},
                                                 {"in_force_lv", &in_force_lv},
                                                 {"hp_exp", &hp_exp},
                                                 {"attack_exp", &attack_exp},
                                                 {"defense_exp", &defense_exp},
                                                 {"shenfa_exp", &shenfa_exp},
                                                 {"bone_exp", &bone_exp},
                                                 {"in_force_exp", &in_force_exp},
                                                 {"hp", &hp},
                                                 {"attack", &attack},
                                                 {"defense", &defense},
                                                 {"shenfa", &shenfa},
                                                 {"bone", &bone},
                                                 {"in_force", &in_force},
                                                 {"now_physical", &now_physical},
                                                 {"upPos", &upPos}};
  for (const auto& [key, field] : fields) *field = data[key].toInt();
  pet_name = data["pet_name"].toString();
  // Must follow the loop, since it works from the six attributes just read. The arguments are all
  // integers and not in the order of their declaration, so a swapped pair would still compile.
  power = RTools::getZhanliAttr(attack, defense, hp, bone, shenfa, in_force);
  Tb = TbResourceManager::getTb<PetTb>(pet_id);
}

// Makes a new object on each call from the record last given to update. Fields changed directly
// since then, such as upPos, are not carried over.
Ref<InfoPet> VoPetInfo::toInfoPet() const { return make<InfoPet>(source_); }

}  // namespace rescuegirls
