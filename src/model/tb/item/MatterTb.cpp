/*
 * Builds an item from its template row, then lays one owned piece's state over it.
 * `updateEquipment` spreads a server object over refine gains, gems, wash ids and set, while the
 * tooltip methods turn the current stats and gains into html. The table `kStats` drives
 * construction, refining and the text alike, so the three treat the same six stats. Wash records
 * are loaded only when first asked for.
 */
#include "model/tb/item/MatterTb.h"

#include <algorithm>

#include "core/Lan.h"
#include "model/rtools/Lookups.h"
#include "model/tb/IconPath.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterRefineTb.h"
#include "model/tb/item/XilianTb.h"

namespace {

// Ties together one stat's text id and its fields in both records through member pointers. A stat
// added to `kStats` is thereby copied, refined and printed without further code.
struct Stat {
  uint32_t lineText;
  int MatterTb::* base;
  int MatterTb::* current;
  int MatterTb::* gain;
  int MatterRefineTb::* stepGain;
};

// In the order of the tooltip's lines.
constexpr Stat kStats[] = {
    {1035, &MatterTb::base_hp, &MatterTb::hp, &MatterTb::add_hp, &MatterRefineTb::add_hp},
    {1036, &MatterTb::base_attack, &MatterTb::attack, &MatterTb::add_attack, &MatterRefineTb::add_attack},
    {1037, &MatterTb::base_defense, &MatterTb::defense, &MatterTb::add_defense, &MatterRefineTb::add_defense},
    {1038, &MatterTb::base_bone, &MatterTb::bone, &MatterTb::add_bone, &MatterRefineTb::add_bone},
    {1039, &MatterTb::base_in_force, &MatterTb::in_force, &MatterTb::add_in_force, &MatterRefineTb::add_in_force},
    {1040, &MatterTb::base_shenfa, &MatterTb::shenfa, &MatterTb::add_shenfa, &MatterRefineTb::add_shenfa},
};
constexpr uint32_t kFullyRefinedText = 39027;

}  // namespace

MatterTb::MatterTb(const Value& row) {
  copyColumns(row, CopyRule::Direct,
              {{"id", sys_matter_id},
               {"name", name_},
               {"type", type},
               {"colors", colors},
               {"description", description_},
               {"refine_id_init", refine_id_init},
               {"icon_id", icon_id},
               {"need_user_level", need_user_level},
               {"need_user_npc_level", need_user_npc_level},
               {"base_hp", base_hp},
               {"base_attack", base_attack},
               {"base_defense", base_defense},
               {"base_shenfa", base_shenfa},
               {"base_bone", base_bone},
               {"base_in_force", base_in_force},
               {"turn_to", turn_to},
               {"prop_to", prop_to},
               {"re_effect_a", re_effect_a},
               {"re_effect_b", re_effect_b},
               {"re_effect_c", re_effect_c},
               {"re_effect_d", re_effect_d},
               {"price", price},
               {"matter_position", matter_position},
               {"special_buff", special_buff},
               {"can_use", can_use},
               {"batch", batch},
               {"xilian_level", xilian_level}});
  matter_type = type;
  // One column serves two readings: the start of a refine chain for equipment, the kind for a gem.
  diamondType = refine_id_init;
  // Current stats start at the base values. Refine gains stay in their own `add_` fields, which
  // lets the tooltip print them separately.
  for (const Stat& stat : kStats) this->*stat.current = this->*stat.base;
}

// The blank passes through the same constructor as a table row, carrying just the id and colour 1,
// so callers need no null check.
Ref<MatterTb> MatterTb::getOrBlank(int sysMatterId) {
  const auto item = getTb<MatterTb>(sysMatterId);
  return item ? item : make<MatterTb>(Value::object({{"id", sysMatterId}, {"colors", 1}}));
}

MatterTb::Gems MatterTb::gemsOf(const Value& item) {
  Gems slots;
  // Keys count from 1 and slots from 0: slot 0 reads "gem_1", slot 5 reads "gem_6".
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = item[concat("gem_", i + 1)].toInt();
  return slots;
}

void MatterTb::updateEquipment(const Value& item) {
  updateRefine(item["refine_id"].toInt());
  updateGEM(gemsOf(item));
  updateXilian(RTools::getXilianIdList(item, item["max_xilian_id"].toInt()));
  suffix = item["suffix"].toInt();
}

void MatterTb::updateRefine(int refineId) {
  refine_id = refineId;
  const MatterRefineTb step(refineId == 0 ? Value() : TbResourceManager::getRow(MatterRefineTb::kTable, refineId));
  // Overwrites all six gains instead of adding to them, so repeated calls don't pile up and going
  // back to step 0 clears the earlier gains.
  for (const Stat& stat : kStats) this->*stat.gain = step.*stat.stepGain;
  duan = step.duan;
}

void MatterTb::updateXilian(std::vector<int> washIds) {
  washIds_ = std::move(washIds);
  // `xilianList` loads only into an empty cache, so without this the records of the former ids
  // would stay. References to the old records' list see it change.
  washes_.clear();
}

std::string MatterTb::icon_url() const { return iconPath("equipments", icon_id, IconKind::Movie); }

// A step built from a null value has no gains, which suppresses the fully refined lines.
std::string MatterTb::getAttribute() const { return statText(MatterRefineTb(Value())); }

std::string MatterTb::getMaxAttributes() const {
  return refine_id_init < 1 ? "" : statText(MatterRefineTb::lastStep(refine_id_init));
}

// A stat at 0 or below is left out together with its gains. With `hp` 100, `add_hp` 20 and a last
// step of 50, the life line shows 100 and +20, and the line beneath shows 50.
std::string MatterTb::statText(const MatterRefineTb& lastStep) const {
  std::string html;
  for (const Stat& stat : kStats) {
    if (this->*stat.current <= 0) continue;
    html += Lan::t(stat.lineText, "#FFF1D4", this->*stat.current);
    if (const int gain = this->*stat.gain; gain != 0) html += concat(" <font color = '#5db10a'>    +", gain, "</font>");
    if (const int gain = lastStep.*stat.stepGain; gain > 0) {
      html += concat("<br><font color = '#E60000'>    ", Lan::t(kFullyRefinedText), gain, "</font>");
    }
    html += "<br>";
  }
  return html;
}

// An empty cache means not loaded yet. Ids without a row are skipped, so the list can be shorter
// than `xilianIdList` and positions in the two need not match.
const std::vector<Ref<XilianTb>>& MatterTb::xilianList() const {
  if (washes_.empty()) {
    for (const int washId : washIds_) {
      if (auto wash = getTb<XilianTb>(washId)) washes_.push_back(std::move(wash));
    }
  }
  return washes_;
}

int MatterTb::xilianStar() const {
  const auto& washes = xilianList();
  const auto lowest = std::ranges::min_element(washes, {}, [](const auto& wash) { return wash->star; });
  // The end check comes first because an empty list has no element to read. Stars 3, 5 and 2 give
  // 2.
  return lowest == washes.end() ? 0 : (*lowest)->star;
}
