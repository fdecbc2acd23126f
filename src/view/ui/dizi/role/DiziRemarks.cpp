/*
 * Builds the remarks from the disciple's record, the resource tables and the disciple cache. A
 * sect leader gets a single text chosen by the size of the sect; for others the lines on fellows
 * come first, then skills, then gear. Fellow and gear lines share listLine, which is handed the
 * name lookup and the in-force test, while skillLine words the skills. Nothing is kept between
 * calls, so a change in the cache shows only when the text is built again.
 */
#include "view/ui/dizi/role/DiziRemarks.h"

#include <algorithm>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/data/Strings.h"
#include "view/ui/dizi/data/DiziDataManager.h"

namespace {

struct Wording {
  int inForce;
  int idle;  // Met, but not in force.
  int unmet;
};

constexpr Wording kFellowWording{21098, 21093, 21094};
constexpr Wording kSkillWording{21099, 21096, 21095};
constexpr Wording kGearWording{21105, 21096, 21095};
constexpr int kNoConditions = 21102;
constexpr int kLargeSect = 21103;
constexpr int kSmallSect = 21104;
constexpr int kLargestSmallSect = 15;

template <class Row>
std::string coloredName(int id) {
  const auto row = getTb<Row>(id);
  return row ? RTools::plainInColor(row->name(), RTools::getHTMLColor(row->colors)) : "?";
}

// The ids and the server's flags are folded by the same rule: all must pass for kAll, otherwise
// one is enough. An empty list therefore passes under kAll and fails under the other rule.
template <class Test>
std::string listLine(const InfoDiziMatch& match, const Wording& wording, std::string (*nameOf)(int), Test passes) {
  const bool needsAll = match.type == InfoDiziMatch::kAll;
  const auto combine = [&](const std::vector<int>& values, auto test) {
    return needsAll ? std::ranges::all_of(values, test) : std::ranges::any_of(values, test);
  };
  const bool inForce = combine(match.idList, passes);
  const bool met = combine(match.is_matchList, [](int flag) { return flag > 0; });

  std::vector<std::string> names;
  std::string lastPassing;
  for (const int id : match.idList) {
    const std::string name = nameOf(id);
    // Ids that share a coloured name are listed once, but each id is still tested.
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    if (passes(id)) lastPassing = name;
  }
  // Where one is enough, a line in force names just the last id that passes: if A and B both pass
  // it shows B, if neither does it shows (A|B).
  const std::string label = inForce && !needsAll ? lastPassing : "(" + join(names, needsAll ? "&amp;" : "|") + ")";
  return Lan::t(!met ? wording.unmet : inForce ? wording.inForce : wording.idle, label);
}

// The condition names a skill's family, which need not be the id of one of its rows.
Ref<SkillTb> skillOfFamily(int node) {
  const auto row = getTb<SkillTb>(node);
  // The number is tried as a row id first, then as a family, taking its lowest id. The result is
  // null when neither finds a row.
  return row ? row : queryFirstTb<SkillTb>("SELECT * FROM t_system_skill WHERE node = ? ORDER BY id LIMIT 1", {node});
}

std::string skillLine(const InfoDiziMatch& match, int npcID) {
  const int node = match.idList.empty() ? 0 : match.idList.front();
  const auto row = skillOfFamily(node);
  const std::string name = row ? escapeHtml(row->name()) : "?";
  const std::string color = RTools::getHTMLColor(row ? row->colors : 1);
  // Only the first id and the first flag count here; an empty flag list means unmet.
  const bool met = !match.is_matchList.empty() && match.is_matchList.front() > 0;
  if (met && DiziDataManager::getInstance().validateNpcPluginSkill(node, npcID)) {
    // This text takes color and name as separate arguments, the other two a name already coloured.
    return Lan::t(kSkillWording.inForce, color, name);
  }
  return Lan::t(met ? kSkillWording.idle : kSkillWording.unmet, RTools::textAddColor(name, color));
}

}  // namespace

std::string diziRemarks(const InfoDiziNpc& disciple) {
  const DiziDataManager& cache = DiziDataManager::getInstance();
  if (disciple.type == InfoDiziNpc::kSectLeader) {
    // A total of 15 still gives the small sect's text, 16 the large one's.
    return Lan::t(cache.houshan_numDizi + cache.numDizi > kLargestSmallSect ? kLargeSect : kSmallSect);
  }
  const auto fightsBeside = [&](int id) {
    return cache.validateMyselfOnZhenwei(disciple.npcID) && cache.validateSysNPCIDInZhenwei(id);
  };
  const auto isWorn = [&](int id) { return cache.validateEquipInNpc(id, disciple.npcID); };

  std::string lines;
  for (const auto& match : disciple.match_dizi) {
    lines += listLine(match, kFellowWording, coloredName<NPCTb>, fightsBeside) + "<br/>";
  }
  for (const auto& match : disciple.match_skill) lines += skillLine(match, disciple.npcID) + "<br/>";
  for (const auto& match : disciple.match_equip) {
    lines += listLine(match, kGearWording, coloredName<MatterTb>, isWorn) + "<br/>";
  }
  return lines.empty() ? Lan::t(kNoConditions) : lines;
}
