/*
 * Reads the player's skills and saved sets of three from server replies, and keeps the list of
 * sets in step after one is saved or removed. The list belongs to the caller and is changed in
 * place.
 */
#include "view/ui/skillTuiJian/SavedSkillSets.h"

#include <algorithm>

InfoSetSkill::InfoSetSkill(const Value& data)
    : system_skill_id(data["system_skill_id"].toInt()),
      smart(data["smart"].toInt()),
      user_npc_id(data["user_npc_id"].toInt()),
      is_archive(data["is_archive"].toInt()) {}

InfoSkillSet::InfoSkillSet(const Value& data) : id(data["id"].toInt()), name(data["name"].toString()) {
  const char* keys[] = {"skill_1", "skill_2", "skill_3"};
  for (int i = 0; i < 3; ++i) {
    // A position without a skill stays null, so readers check the pointer first, as anyInUse()
    // does.
    const Value& position = data[keys[i]];
    // An empty position comes as an empty list.
    if (position.isObject() && position["system_skill_id"].toInt() != 0) skills[i] = make<InfoSetSkill>(position);
  }
}

bool InfoSkillSet::anyInUse() const {
  return std::ranges::any_of(skills, [](const auto& skill) { return skill && skill->user_npc_id > 0; });
}

namespace SavedSkillSets {

std::vector<Ref<InfoSetSkill>> readSkills(const Value& content) {
  std::vector<Ref<InfoSetSkill>> skills;
  for (const Value& entry : content["skills"]) skills.push_back(make<InfoSetSkill>(entry));
  return skills;
}

std::vector<Ref<InfoSkillSet>> readSets(const Value& content) {
  std::vector<Ref<InfoSkillSet>> sets;
  for (const Value& entry : content["skill_store"]) sets.push_back(make<InfoSkillSet>(entry));
  return sets;
}

// A set saved under a known id keeps its place in the list; with modifyID 0, or an id that the
// list lacks, it goes to the front.
void storeSaved(std::vector<Ref<InfoSkillSet>>& sets, Ref<InfoSkillSet> saved, int modifyID) {
  if (modifyID > 0) {
    const auto found = std::ranges::find(sets, modifyID, &InfoSkillSet::id);
    if (found != sets.end()) {
      *found = std::move(saved);
      return;
    }
  }
  sets.insert(sets.begin(), std::move(saved));
}

void removeSet(std::vector<Ref<InfoSkillSet>>& sets, int id) {
  // An id that is not in the list changes nothing.
  std::erase_if(sets, [id](const auto& set) { return set->id == id; });
}

// Zero marks an empty position: {12, 0, 5} gives 2.
int filled(const std::array<int, 3>& ids) {
  return static_cast<int>(std::ranges::count_if(ids, [](int id) { return id != 0; }));
}

}  // namespace SavedSkillSets
