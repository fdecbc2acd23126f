/*
 * Stores the rows of the inlay page and answers questions about pieces, holes and gem counts. The
 * setters fill the plain lists, and initInfo then builds the groups from them, so it has to run
 * after the setters. Groups and plain lists share the same objects: a changed hole or gem mark is
 * seen through both.
 */
#include "view/ui/gem/add/InfoGemAddPanel.h"

#include <algorithm>

#include "platform/data/Strings.h"

InfoGemAddPanel::InfoGemAddPanel() : gemList(GemKinds::read()) {}

void InfoGemAddPanel::setNpcList(const Value& rows) {
  npcs_.clear();
  for (const Value& row : rows) npcs_.push_back(make<InfoGemNpc>(row));
}

void InfoGemAddPanel::setEquipList(const Value& rows) {
  equips_.clear();
  for (const Value& row : rows) equips_.push_back(make<InfoEquip>(row));
}

void InfoGemAddPanel::setGemList(const Value& rows) { GemKinds::setOwned(gemList, rows); }

void InfoGemAddPanel::initInfo() {
  npcLineupList.clear();
  npcOtherList.clear();
  equipUseList.clear();
  equipNoList.clear();
  for (const auto& npc : npcs_) {
    (npc->inLineup() ? npcLineupList : npcOtherList).push_back(npc);
    // Naming the key creates an empty entry, so a disciple without pieces has a list too, and the
    // loop below can tell known wearers from unknown ones.
    equipUseList[npc->user_npc_id];
  }
  for (const auto& piece : equips_) {
    // A piece whose positionId is not above 0, or matches no listed disciple, goes to equipNoList.
    const auto wearer = equipUseList.find(piece->positionId);
    (piece->positionId > 0 && wearer != equipUseList.end() ? wearer->second : equipNoList).push_back(piece);
  }
  for (auto& [npc, pieces] : equipUseList) {
    // By matterType, then positionType: (1, 2) comes before (2, 1). Equal pieces keep the order of
    // the rows.
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
      return std::pair(a->matterType, a->positionType) < std::pair(b->matterType, b->positionType);
    });
  }
  std::stable_sort(equipNoList.begin(), equipNoList.end(), [](const auto& a, const auto& b) {
    return std::pair(a->colors, a->matterType) < std::pair(b->colors, b->matterType);
  });
}

int InfoGemAddPanel::getGemNumByType(int type) const {
  int total = 0;
  for (const auto& gem : gemsOf(type)) total += gem->ownNum;
  return total;
}

void InfoGemAddPanel::addGem(const InfoGem& gem, int count) {
  for (const auto& [type, kinds] : gemList) {
    for (const auto& kind : kinds) {
      // Matched by id and not by object, so the gem passed need not come from gemList; an unknown
      // id changes nothing.
      if (kind->sysMatterId == gem.sysMatterId) kind->ownNum += count;
    }
  }
}

const std::vector<Ref<InfoGem>>& InfoGemAddPanel::gemsOf(int type) const {
  // Lives as long as the program, so that a reference can be returned for an unknown type as well.
  static const std::vector<Ref<InfoGem>> kNone;
  const auto found = gemList.find(type);
  return found == gemList.end() ? kNone : found->second;
}

bool InfoGemAddPanel::wearsGems(int userNpcId) const {
  const auto worn = equipUseList.find(userNpcId);
  if (worn == equipUseList.end()) return false;
  return std::any_of(worn->second.begin(), worn->second.end(), [](const Ref<InfoEquip>& piece) {
    const auto& holes = piece->matterTb->gems;
    // Only the holes that the piece has are looked at, and only a value above 0 counts as a gem.
    return std::any_of(holes.begin(), holes.begin() + holesOf(*piece), [](int hole) { return hole > 0; });
  });
}

void InfoGemAddPanel::updateHasGem(const InfoEquip& piece) {
  for (const auto& npc : npcs_) {
    if (npc->user_npc_id == piece.positionId) npc->has_gem = wearsGems(npc->user_npc_id);
  }
}

int InfoGemAddPanel::holesOf(const InfoEquip& piece) { return std::clamp(piece.matterTb->re_effect_a, 0, GEM_MAX); }

int InfoGemAddPanel::openingCost(const InfoEquip& piece) {
  const auto& holes = piece.matterTb->gems;
  const auto locked = std::find(holes.begin(), holes.end(), MatterTb::kClosedHole);
  const int k = static_cast<int>(locked - holes.begin());
  // With the first locked hole at index 2 and costs "10|20|30", k is 2 and the cost is costs[1],
  // 20. No locked hole, a locked hole at index 0 or too short a list gives 0.
  if (locked == holes.end() || k == 0) return 0;
  const auto costs = split(piece.matterTb->re_effect_d, "|");
  return k - 1 < std::ssize(costs) ? Value(costs[k - 1]).toInt() : 0;
}
