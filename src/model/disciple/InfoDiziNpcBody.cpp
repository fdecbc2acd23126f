/*
 * Keeps a disciple's gear, skills and inner art as shared records. Putting something on replaces
 * what already fills the same place and hands the old record back; taking something off hands back
 * the record removed, so that the caller can go on using it.
 */
#include "model/disciple/InfoDiziNpcBody.h"

#include <algorithm>
#include <utility>

#include "core/rtools/Values.h"

namespace {

// Replacing keeps the list's order and size; the list grows only when nothing is in the way.
template <class T, class Test>
Ref<T> replaceOrAppend(std::vector<Ref<T>>& list, const Ref<T>& arriving, Test isInTheWay) {
  const auto found = std::ranges::find_if(list, isInTheWay);
  if (found != list.end()) return std::exchange(*found, arriving);
  list.push_back(arriving);
  return nullptr;
}

template <class T, class Test>
Ref<T> takeFirst(std::vector<Ref<T>>& list, Test isWanted) {
  const auto found = std::ranges::find_if(list, isWanted);
  if (found == list.end()) return nullptr;
  // Takes a reference before erase() drops the list's own, which may be the last one.
  const Ref<T> taken = *found;
  list.erase(found);
  return taken;
}

}  // namespace

void InfoDiziNpcBody::update(const Value& data) {
  if (!RTools::IsNotNull(data)) return;
  // New records take the place of the old, so one fetched before an update is no longer the one
  // held here.
  equipList = toRecords<InfoDiziEquip>(data["zhuangbei"]["zhuangbei"]);
  skillList = toRecords<InfoDiziSkill>(data["skill"]["skill"]);
  xinfa = RTools::IsNotNull(data["xinfa"]) ? make<InfoDiziXinfa>(data["xinfa"]) : nullptr;
}

std::vector<Ref<InfoDiziEquip>> InfoDiziNpcBody::getEquipListArray(int kind, int position) const {
  auto items = equipList;
  if (kind == 0) return items;
  std::erase_if(items, [&](const auto& item) { return item->matterType != kind || item->position() != position; });
  return items;
}

std::vector<Ref<InfoDiziSkill>> InfoDiziNpcBody::getSkillListArray(int position) const {
  auto skills = skillList;
  std::erase_if(skills, [&](const auto& skill) { return skill->position != position; });
  return skills;
}

// The worn item's stored position is compared, not that of `item`. Until the caller sets the
// latter, a second install at the same slot can miss this one.
Ref<InfoDiziEquip> InfoDiziNpcBody::installEquip(int position, const Ref<InfoDiziEquip>& item) {
  return replaceOrAppend(equipList, item, [&](const auto& worn) {
    return worn->matterType == item->matterType && worn->position() == position;
  });
}

Ref<InfoDiziEquip> InfoDiziNpcBody::uninstallEquip(int itemId) {
  return takeFirst(equipList, [&](const auto& worn) { return worn->id == itemId; });
}

Ref<InfoDiziSkill> InfoDiziNpcBody::installSkill(int position, const Ref<InfoDiziSkill>& skill) {
  return replaceOrAppend(skillList, skill, [&](const auto& worn) { return worn->position == position; });
}

Ref<InfoDiziSkill> InfoDiziNpcBody::uninstallSkill(int skillId) {
  return takeFirst(skillList, [&](const auto& worn) { return worn->systemSkillID == skillId; });
}
