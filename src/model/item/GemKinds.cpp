/*
 * Builds the list of gem kinds from the item table, then lays the player's counts over it in
 * place. A kind that no row names keeps the count it had, so counts from several pages can be set
 * one after another.
 */
#include "model/item/GemKinds.h"

#include "model/tb/TbResourceManager.h"

namespace GemKinds {

ByType read() {
  ByType kinds;
  for (int type : kTypes) {
    // Indexing creates the entry even when the query finds nothing.
    auto& list = kinds[type];
    const auto rows = TbResourceManager::getSQL(
        "SELECT * FROM t_system_matter WHERE refine_id_init = ? AND need_user_level <= ?", {type, InfoGem::maxLevel});
    for (const Value& row : rows) {
      const auto gem = make<InfoGem>();
      gem->updateMatterTb(make<MatterTb>(row));
      list.push_back(gem);
    }
  }
  return kinds;
}

void setOwned(ByType& kinds, const Value& rows) {
  for (const Value& row : rows) {
    const InfoGem owned(row);
    if (!owned.matterTb) continue;
    const auto list = kinds.find(owned.matterTb->diamondType);
    if (list == kinds.end()) continue;
    for (const auto& kind : list->second) {
      // Assigned, not added: of two rows for one kind, the last counts.
      if (kind->sysMatterId == owned.sysMatterId) kind->ownNum = owned.ownNum;
    }
  }
}

}  // namespace GemKinds
