/*
 * Loads the disciples' labels and then the equipment, splits the pieces into worn and unworn, and
 * announces that all is ready. After that it holds the selection and the unworn list for the tabs,
 * which learn of most changes through events. The lists share their item objects by reference, so
 * a piece is recognised by identity.
 */
#include "view/ui/forge/InfoForgeManager.h"

#include <algorithm>

#include "model/UserDataManager.h"
#include "server/PHPServer.h"

void InfoForgeManager::startInit() {
  if (loaded_) return emit(EVENT_INIT_COMPLETE);
  // The requests run one after the other because takeItems needs both answers: the labels are
  // filtered by the equipment.
  const auto onLabels = [this](const Value& labels) {
    const auto onItems = [=, this](const Value& content) { takeItems(labels, content); };
    PHPServer::getInstance().sendData("DuanzaoService.getInfoByType", {playerId(), 0}, {.success = guard(onItems)});
  };
  PHPServer::getInstance().sendData("LoginService.getAllNPCLable", {playerId()}, {.success = guard(onLabels)});
}

void InfoForgeManager::takeItems(const Value& labels, const Value& content) {
  // Two tabs may both have asked; the second answer must not replace the records that the first gave out.
  if (std::exchange(loaded_, true)) return;
  // Without a discount in the answer the factor is 1, which leaves prices unchanged.
  num_zk = content["discount"].toNumber(1);
  onSale = content["weekend"].toInt() > 0;
  gold_leaf = content["gold_leaf"].toNumber();
  xilianCostXuantie = content["xilian_lock_cost_xuantie"];
  xilianCostSilver = content["xilian_lock_cost_silver"];
  zyCostSilver = content["xilian_move_silver"];
  for (const Value& row : content["matter"]) {
    // A position of 0 means unworn; otherwise it is the id of the disciple who wears the piece.
    const auto item = make<InfoForgeMatter>(row);
    (item->positionID == 0 ? noMatterList : yesMatterList).push_back(item);
  }
  // This has to follow the loop above, since getEquipListByNpc searches yesMatterList.
  for (const Value& row : labels) {
    if (const InfoNpcLabel label(row); !getEquipListByNpc(label).empty()) npcList.push_back(label);
  }
  sortUnworn();
  emit(EVENT_INIT_COMPLETE);
}

void InfoForgeManager::sortUnworn() {
  // The tuple compares from left to right and the order is descending: a new piece with colors 2
  // comes before an old one with colors 5. Equal pieces keep their order, because the sort is
  // stable.
  const auto rank = [](const Ref<InfoForgeMatter>& item) {
    return std::tuple(item->isNew, item->colors, item->matterTb ? item->matterTb->need_user_npc_level : 0);
  };
  std::stable_sort(noMatterList.begin(), noMatterList.end(),
                   [&](const auto& a, const auto& b) { return rank(a) > rank(b); });
}

void InfoForgeManager::selectNpc(const InfoNpcLabel& label) {
  curNpc_ = label;
  emit(EVENT_CHANGE_NPC);
}

void InfoForgeManager::selectEquip(Ref<InfoForgeMatter> item) {
  curEquip_ = std::move(item);
  emit(EVENT_CAHNGE_EQUIP);
}

InfoForgeManager::Items InfoForgeManager::getEquipListByNpc(const InfoNpcLabel& label) const {
  Items worn = yesMatterList;
  std::erase_if(worn, [&](const auto& item) { return item->positionID != label.npcID; });
  return worn;
}

InfoForgeManager::Items InfoForgeManager::page(int number, int size) const {
  // Clamping keeps both ends inside the list. With 10 pieces and a size of 4, page 3 runs from 8
  // to 12, cut to 10, and has two pieces; page 4 is empty.
  const auto at = [&](int index) { return noMatterList.begin() + std::clamp<int>(index, 0, noMatterList.size()); };
  return {at((number - 1) * size), at(number * size)};
}

// Rounds up: 10 pieces at 4 a page give 13 / 4 = 3. An empty list gives 0 pages, and size must not
// be 0.
int InfoForgeManager::pageCount(int size) const { return (static_cast<int>(noMatterList.size()) + size - 1) / size; }

Ref<InfoForgeMatter> InfoForgeManager::findUnworn(int id) const {
  const auto found =
      std::find_if(noMatterList.begin(), noMatterList.end(), [&](const auto& item) { return item->id == id; });
  return found == noMatterList.end() ? nullptr : *found;
}

void InfoForgeManager::delEquip(const Ref<InfoForgeMatter>& item) {
  if (std::erase(noMatterList, item) == 0) return;
  // The selection is cleared before the deletion is announced, so listeners to that event do not
  // find the deleted piece still selected.
  if (curEquip_ == item) selectEquip(nullptr);
  emit(EVENT_DEL_EQUIP);
}

void InfoForgeManager::addEquip(Ref<InfoForgeMatter> item) {
  // Before loading nothing is added, since the server's answer fills the list and could bring the
  // same piece again.
  if (!item || !loaded_) return;
  noMatterList.push_back(std::move(item));
  sortUnworn();
  emit(EVENT_ADD_EQUIP);
}

void InfoForgeManager::addMatter(Ref<InfoForgeMatter> item) {
  if (item && loaded_) noMatterList.push_back(std::move(item));
}
