// The rules of the saved skill sets, apart from their display: which skills a set holds, and how the editor's list
// of skills and the saved sets change with each answer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

// A skill the editor can hold: an entry of the store's skills, or a position of a saved set.
struct InfoSetSkill : RefCounted {
  explicit InfoSetSkill(const Value& data);

  int system_skill_id = 0;
  int smart = 0;
  int user_npc_id = 0;
  int is_archive = 0;
  bool equipmentBoo = false;   // The skill of the slot being edited.
  bool isCombination = false;  // From a saved set.
};

struct InfoSkillSet : RefCounted {
  explicit InfoSkillSet(const Value& data);
  // Missing positions are empty.
  std::array<Ref<InfoSetSkill>, 3> skills;
  int id = 0;
  std::string name;
  bool anyInUse() const;
};

namespace SavedSkillSets {

inline constexpr int kMinimumSkills = 2;
// The store's skills, read once; the editor never adds to them or takes from them.
std::vector<Ref<InfoSetSkill>> readSkills(const Value& content);
std::vector<Ref<InfoSkillSet>> readSets(const Value& content);
// Replaces the set of that id in place, or puts a new one first.
void storeSaved(std::vector<Ref<InfoSkillSet>>& sets, Ref<InfoSkillSet> saved, int modifyID);
void removeSet(std::vector<Ref<InfoSkillSet>>& sets, int id);
// The skill ids of three slots, 0 for an empty one; and how many are filled.
int filled(const std::array<int, 3>& ids);

}  // namespace SavedSkillSets
