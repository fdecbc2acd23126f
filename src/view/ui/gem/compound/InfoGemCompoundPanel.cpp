/*
 * Holds the gem records of the page, answers what can be compounded, and takes in count changes.
 * Lookups hand out references to the same records, so a count set by `apply` shows wherever a gem
 * is held.
 */
#include "view/ui/gem/compound/InfoGemCompoundPanel.h"

#include <algorithm>
#include <cmath>

InfoGemCompoundPanel::InfoGemCompoundPanel(const Value& page) : num(page["hechengfu"]["num"].toInt()) {
  for (const Value& gem : page["gem"]) gemList.push_back(make<InfoGem>(gem));
}

void InfoGemCompoundPanel::checkGemList() {
  std::erase_if(gemList, [](const Ref<InfoGem>& gem) { return gem->ownNum < 1; });
}

Ref<InfoGem> InfoGemCompoundPanel::getGemFromId(int id) const {
  const auto found =
      std::find_if(gemList.begin(), gemList.end(), [id](const auto& gem) { return gem->sysMatterId == id; });
  return found == gemList.end() ? nullptr : *found;
}

std::vector<Ref<InfoGem>> InfoGemCompoundPanel::getGemListFromType(int type) const {
  std::vector<Ref<InfoGem>> gems;
  for (const auto& gem : gemList) {
    if (gem->matterTb && gem->matterTb->diamondType == type) gems.push_back(gem);
  }
  // Gems of equal level keep the order of the page.
  std::stable_sort(gems.begin(), gems.end(), [](const auto& a, const auto& b) { return a->level < b->level; });
  return gems;
}

bool InfoGemCompoundPanel::getCanCompoundFromId(int id) const {
  const auto gem = getGemFromId(id);
  return gem && canCompound(*gem);
}

bool InfoGemCompoundPanel::getCanCompoundFromType(int type) const {
  const auto gems = getGemListFromType(type);
  return std::any_of(gems.begin(), gems.end(), [](const auto& gem) { return canCompound(*gem); });
}

// `num` is the new total, not a difference. A change without `gold` keeps the known price. A count
// of 0 stays listed until `checkGemList` runs.
Ref<InfoGem> InfoGemCompoundPanel::apply(const Value& change) {
  const int id = change["id"].toInt();
  Ref<InfoGem> gem = getGemFromId(id);
  if (!gem) {
    Value record = Value::object({{"sys_matter_id", id}, {"own_num", change["num"]}});
    if (change.has("gold")) record.set("need_gold", change["gold"]);
    gem = make<InfoGem>(record);
    gemList.push_back(gem);
    return gem;
  }
  gem->ownNum = change["num"].toInt();
  if (change.has("gold")) gem->need_gold = change["gold"].toInt();
  return gem;
}

AutoCompound AutoCompound::of(int owned, int need, double held) {
  const int sets = owned / 3;
  // A help that costs nothing limits nothing, and returning here avoids dividing by zero.
  if (need <= 0) return {sets, 0};
  // Ten gems, a need of 200 and 500 held: three sets, two affordable, so two are offered for 400.
  const int affordable = static_cast<int>(std::floor(held / need));
  const int count = std::min(sets, affordable);
  return {count, count * need};
}
