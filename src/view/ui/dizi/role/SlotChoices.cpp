/*
 * Gathers the choices for one slot from the disciple cache. The constructor looks up the disciple
 * and his body and takes current from the body; list reads the free things of the slot's kind anew
 * at each call and sorts them with the help of canTake. strongerSkill relies on that order, so a
 * change to the sorting changes what it finds.
 */
#include "view/ui/dizi/role/SlotChoices.h"

#include <algorithm>
#include <tuple>

#include "view/ui/dizi/data/DiziDataManager.h"

SlotChoices::SlotChoices(int npcID, const DiziSlot& slot)
    : slot(slot),
      disciple(DiziDataManager::getInstance().DicDizis.getValue(npcID)),
      body(DiziDataManager::getInstance().DicDiziPlugin.getValue(npcID)) {
  if (!body) return;
  if (slot.kind == SlotKind::Gear) {
    if (const auto worn = body->getEquipListArray(slot.type, slot.position); !worn.empty()) current.equip = worn[0];
  } else if (slot.kind == SlotKind::Skill) {
    if (const auto worn = body->getSkillListArray(slot.position); !worn.empty()) current.skill = worn[0];
  } else if (body->xinfa && body->xinfa->maxTb) {
    current.xinfa = body->xinfa;
  }
}

bool SlotChoices::canTake(const SlotItem& item) const {
  if (item.xinfa) return true;
  if (!disciple) return false;
  if (item.equip) return item.equip->need_user_npc_level <= disciple->level;
  // A replaced skill gives its comprehension back: with 12 left and a current skill that needs 20,
  // one that needs 32 fits and one that needs 33 does not.
  return item.skill->needSmart <= disciple->lastSmart() + (current.skill ? current.skill->needSmart : 0);
}

std::vector<SlotItem> SlotChoices::list() const {
  const DiziDataManager& cache = DiziDataManager::getInstance();
  std::vector<SlotItem> items;
  if (slot.kind == SlotKind::Gear) {
    for (const auto& equip : cache.getEquipListArray(slot.type)) items.push_back({.equip = equip});
    std::ranges::stable_sort(items, std::greater{}, [this](const SlotItem& item) {
      const InfoDiziEquip& gear = *item.equip;
      const bool prefersSlot = gear.matterTb->matter_position == slot.position;
      // Under std::greater true comes before false, so a piece made for this position precedes a
      // better one made for another. Equal pieces keep the cache's order.
      return std::tuple(prefersSlot, gear.suffix > 0, canTake(item), gear.need_user_npc_level, gear.colors,
                        gear.refineID);
    });
  } else if (slot.kind == SlotKind::Skill) {
    for (const auto& skill : cache.DicSkills.valueList()) items.push_back({.skill = skill});
    std::ranges::stable_sort(items, std::greater{}, [this](const SlotItem& item) {
      return std::tuple_cat(std::tuple(canTake(item)), skillRank(*item.skill));
    });
  } else {
    for (const auto& art : cache.DicXinfas.valueList()) {
      // Arts without maxTb are left out because MsgXinfaBar reads it unchecked.
      if (art->maxTb) items.push_back({.xinfa = art});
    }
  }
  if (current) items.insert(items.begin(), current);
  return items;
}

std::tuple<int, int, int> SlotChoices::skillRank(const InfoDiziSkill& skill) {
  return {skill.needSmart, skill.colors, skill.level};
}

SlotItem SlotChoices::strongerSkill() const {
  if (slot.kind != SlotKind::Skill) return {};
  const std::vector<SlotItem> items = list();
  const size_t firstFree = current ? 1 : 0;
  // Usable skills sort first, so when the first free one is out of reach, the rest are too.
  if (firstFree >= items.size() || !canTake(items[firstFree])) return {};
  const SlotItem& free = items[firstFree];
  if (current.skill && skillRank(*free.skill) <= skillRank(*current.skill)) return {};
  return free;
}
