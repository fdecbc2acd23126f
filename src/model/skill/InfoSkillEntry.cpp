/*
 * Flattens the store's groups into one sorted list of shared entries. The order is fixed when the
 * list is built, from the quality as the server sent it; a later shownQuality() changes the entry
 * but does not move it.
 */
#include "model/skill/InfoSkillEntry.h"

#include <algorithm>

InfoSkillEntry::InfoSkillEntry(const Value& entry)
    : id(entry["id"].toInt()),
      system_skill_id(entry["system_skill_id"].toInt()),
      level(entry["level"].toInt()),
      colors(entry["colors"].toInt()),
      position(entry["position"].toInt()),
      user_npc_id(entry["user_npc_id"].toInt()),
      is_new(entry["is_new"].toInt()),
      is_max_level(entry["is_max_level"].toInt()),
      is_archive(entry["is_archive"].toInt()) {}

bool InfoSkillEntry::showsBefore(const InfoSkillEntry& a, const InfoSkillEntry& b) {
  const std::string qualityA = std::to_string(a.colors), qualityB = std::to_string(b.colors);
  // As text, "99" stands above "6", and record 9 comes before record 10.
  if (qualityA != qualityB) return qualityA > qualityB;
  return std::to_string(a.system_skill_id) > std::to_string(b.system_skill_id);
}

SkillEntries InfoSkillEntry::fromStore(const Value& content) {
  SkillEntries entries;
  if (!content.isContainer()) return entries;
  for (const Value& group : content) {
    for (const Value& entry : group["yes"]) {
      if (entry.isContainer()) entries.push_back(make<InfoSkillEntry>(entry));
    }
  }
  // Entries equal in both keys keep the server's order.
  std::ranges::stable_sort(entries, [](const auto& a, const auto& b) { return showsBefore(*a, *b); });
  return entries;
}

int InfoSkillEntry::shownQuality() {
  // From here on, showsBefore() also ranks this entry as 5, in every list that shares it.
  if (colors == kTopQuality) colors = 5;
  return colors;
}
