/*
 * Builds a formation record from the server's entry and its table rows, keeps its totals right
 * while assists change, and picks and orders the formations for two card lists. The list functions
 * take their vector by value, so the caller's order stays, but the records in it are shared.
 */
#include "view/scene/formation/model/OpenFormation.h"

#include <algorithm>

#include "model/tb/TbResourceManager.h"
#include "platform/data/Strings.h"

namespace {

constexpr size_t kAllFormations = 15;

// Descending by the first key, the type, the stars and the id, each compared as text.
template <class FirstKey>
void sortCards(FormationList& list, FirstKey first) {
  // Text order differs from number order: a star of 9 comes before one of 10, since "9" is greater
  // than "1".
  std::ranges::sort(list, std::greater{}, [&](const Ref<OpenFormation>& each) {
    return std::array{concat(int{first(*each)}), concat(each->type), concat(each->star), concat(each->id)};
  });
}

}  // namespace

const NpcInfo* FormationInfo::npcAt(int position) const {
  const auto found = std::ranges::find(npc_info, position, &NpcInfo::pos);
  return found == npc_info.end() ? nullptr : &*found;
}

void FormationInfo::place(int position, std::optional<NpcInfo> disciple) {
  // The old occupant goes first, so a position never has two. The new one is stored under its own
  // `pos`, which must equal `position` for `npcAt` to find him there.
  std::erase_if(npc_info, [&](const NpcInfo& each) { return each.pos == position; });
  if (disciple) npc_info.push_back(std::move(*disciple));
}

OpenFormation::OpenFormation(const Value& entry)
    : id(entry["formation_id"].toInt()),
      main_id(entry["main_id"].toInt()),
      formationTb(getTb<FormationTb>(id)),
      effect(ZFEffect::from(entry["effect"])) {
  // Without a table row the type stays 0.
  if (formationTb) type = formationTb->type;
  updateStar(entry["formation_star"].toInt());

  FormationInfo& info = formationInfo;
  info.formation_id = id;
  info.formation_level = entry["formation_level"].toInt();
  info.formation_exp = entry["formation_exp"].toInt();
  info.formation_effect = entry["formation_effect"].toNumber();
  // An empty slot still gets an effect here, with six zeros, so moving the totals by it changes
  // nothing.
  info.assists = {{{entry["other_id_1"].toInt(), ZFEffect::from(entry["other_effect_1"]).whole()},
                   {entry["other_id_2"].toInt(), ZFEffect::from(entry["other_effect_2"]).whole()}}};
  for (const Value& npc : entry["npc_info"]) {
    info.npc_info.push_back({npc["pos"].toInt(), npc["name"].toString(), npc["level"].toInt(), npc["star"].toInt()});
  }
}

void OpenFormation::updateStar(int count) {
  star = count;
  formationStarTb = formationStarRow(id, star);
}

// The old assist's share leaves before the new one's comes in. With a share of 0.5, replacing hp
// 100 by hp 160 moves the total by -50 and +80, so by +30. `share` must be the one by which the
// old bonuses were counted, or a remainder stays in the totals. `at` throws for a slot other than
// 1 or 2.
void OpenFormation::setAssist(int slot, const FormationInfo::Assist& assist, double share) {
  FormationInfo::Assist& held = formationInfo.assists.at(slot - 1);
  if (held.effect) effect.add(*held.effect, -share);
  held = assist;
  if (held.effect) effect.add(*held.effect, share);
}

Ref<FormationStarTb> formationStarRow(int formationId, int star) {
  return queryFirstTb<FormationStarTb>("select * from t_system_formation_star where star=? and fid=?",
                                       {star, formationId});
}

std::string formationName(int formationId) {
  const auto row = getTb<FormationTb>(formationId);
  return row ? row->name : "";
}

FormationList listedFormations(FormationList opened) {
  sortCards(opened, [](const OpenFormation& each) { return each.is_open; });
  // Added after the sort, so that no key can move the card from the front.
  if (opened.size() < kAllFormations) {
    const auto discovery = make<OpenFormation>();
    discovery->id = OpenFormation::kDiscoveryId;
    discovery->type = OpenFormation::kDiscoveryType;
    opened.insert(opened.begin(), discovery);
  }
  return opened;
}

FormationList offeredAssists(FormationList opened, int mainId, int currentAssistId) {
  std::erase_if(opened, [&](const Ref<OpenFormation>& each) {
    // Both ids are needed: the assist in the other slot has the same `main_id`, and must not be
    // offered here.
    const bool inThisSlot = each->main_id == mainId && each->id == currentAssistId;
    return each->type == OpenFormation::kLargestType || (each->main_id > 0 && !inThisSlot);
  });
  // Whatever is left has a `main_id` of 0, except the assist in this slot, which therefore comes
  // first.
  sortCards(opened, [](const OpenFormation& each) { return each.main_id; });
  return opened;
}
