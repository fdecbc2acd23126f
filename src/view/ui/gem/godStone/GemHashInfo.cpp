#include "view/ui/gem/godStone/GemHashInfo.h"

#include "model/tb/TbResourceManager.h"

void GemHashInfo::init() {
  dispose();
  for (int type : kTypes) {
    auto& kinds = gemTypeList[type];
    const auto rows = TbResourceManager::getSQL(
        "SELECT * FROM t_system_matter WHERE refine_id_init = ? AND need_user_level <= ?", {type, InfoGem::maxLevel});
    for (const Value& row : rows) {
      const auto gem = make<InfoGem>();
      gem->updateMatterTb(make<MatterTb>(row));
      kinds.push_back(gem);
      gemList[gem->sysMatterId] = gem;
    }
  }
}

void GemHashInfo::setGemList(const Value& rows) {
  for (const Value& row : rows) {
    const InfoGem owned(row);
    if (!owned.matterTb) continue;
    const auto kinds = gemTypeList.find(owned.matterTb->diamondType);
    if (kinds == gemTypeList.end()) continue;
    for (const auto& kind : kinds->second) {
      if (kind->sysMatterId == owned.sysMatterId) kind->ownNum = owned.ownNum;
    }
  }
}

void GemHashInfo::addCount(int id, int change) {
  if (const auto found = gemList.find(id); found != gemList.end()) found->second->ownNum += change;
}

void GemHashInfo::dispose() {
  gemTypeList.clear();
  gemList.clear();
}
