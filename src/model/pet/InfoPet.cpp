/*
 * Holds a pet's values as the server sends them and answers questions about its souls and
 * potential from the tables. The attribute keys tie it together: a key's place in kAttributeKeys
 * is its index in souls_, and its text forms the column names in the server data and the soul
 * table.
 */
#include "model/pet/InfoPet.h"

#include <algorithm>
#include <optional>

#include "model/tb/TbResourceManager.h"
#include "model/tb/pet/PetPotentialTb.h"

namespace {

std::optional<std::size_t> attributeIndex(std::string_view key) {
  // A plain search is enough for six keys; no match gives nullopt, which the soul methods turn
  // into 0 or no change.
  const auto found = std::ranges::find(InfoPet::kAttributeKeys, key);
  if (found == InfoPet::kAttributeKeys.end()) return std::nullopt;
  return found - InfoPet::kAttributeKeys.begin();
}

// Finds the row by its "level" column.
Value rowOfLevel(const Table& table, int level) { return TbResourceManager::getRow({table.name, "level"}, level); }

}  // namespace

void InfoPet::update(const Value& data) {
  copyColumns(data, CopyRule::Direct,
              {{"id", id},
               {"uid", uid},
               {"pet_id", pet_id},
               {"pet_name", pet_name},
               {"pet_color", pet_color},
               {"pet_star", pet_star},
               {"pet_exp", pet_exp},
               {"pet_position", pet_position},
               {"hp", hp},
               {"attack", attack},
               {"defense", defense},
               {"shenfa", shenfa},
               {"bone", bone},
               {"in_force", in_force},
               {"pet_potential_lv", pet_potential_lv},
               {"pet_potential_exp", pet_potential_exp},
               {"use_shoudan_times", use_shoudan_times},
               {"use_gold_times", use_gold_times},
               {"cost_shoudan", cost_shoudan},
               {"cost_gold", cost_gold}});
  for (std::size_t i = 0; i < souls_.size(); ++i) {
    // The first soul, for example, reads "hp_lv" and "hp_exp".
    souls_[i] = {data[concat(kAttributeKeys[i], "_lv")].toInt(), data[concat(kAttributeKeys[i], "_exp")].toInt()};
  }
  // Has to follow the copying above, since it looks up the pet_id just read.
  petTb = getTb<PetTb>(pet_id);
}

Ref<PetPotentialTb> InfoPet::potentialTb() const {
  // The row is kept until pet_potential_lv differs from its level, so the level can be changed
  // directly and the next call fetches the new row. A level without a row is looked up again on
  // each call.
  if (!potential_ || potential_->level != pet_potential_lv) potential_ = getTb<PetPotentialTb>(pet_potential_lv);
  return potential_;
}

int InfoPet::getSoulLevel(std::string_view type) const {
  const auto index = attributeIndex(type);
  return index ? souls_[*index].level : 0;
}

int InfoPet::getSoulExp(std::string_view type) const {
  const auto index = attributeIndex(type);
  return index ? souls_[*index].exp : 0;
}

void InfoPet::addSoulExp(std::string_view type, int exp) {
  // Adds experience only. The level stays as it is even when the sum passes what
  // getSoulNextLevelExp gives.
  if (const auto index = attributeIndex(type)) souls_[*index].exp += exp;
}

int InfoPet::getSoulAddAttr(std::string_view type, int level) {
  // The type is also the column that is read, so it is checked first and unknown text never
  // reaches the table.
  return attributeIndex(type) ? rowOfLevel(TbResourceManager::TB_PET_HUN, level)[type].toInt() : 0;
}

// Depends on the level alone; the cost is the same for all six attributes.
int InfoPet::getSoulNextLevelExp(int level) {
  return rowOfLevel(TbResourceManager::TB_PET_HUN_LEVEL, level)["level_up_exp"].toInt();
}
