// One owned martial skill as the skill store lists it. The library's books and chooser, the sealing shelves and the
// pavilion's strip show these objects, and the lists of one screen share them, so what a book marks on an entry (its
// quality, its new mark, its top level) is seen by every list that holds it.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct InfoSkillEntry : RefCounted {
  static constexpr int kTopQuality = 99;  // Shown as quality 5.

  explicit InfoSkillEntry(const Value& entry);

  // Every entry of every group's `yes` list of a store answer, by quality and then record id, both descending and
  // compared as text, as the server's lists have always been shown.
  static std::vector<Ref<InfoSkillEntry>> fromStore(const Value& content);
  static bool showsBefore(const InfoSkillEntry& a, const InfoSkillEntry& b);

  // The record of "t_system_skill": `system_skill_id`, or `id` where that is 0.
  int skillId() const { return system_skill_id != 0 ? system_skill_id : id; }
  // Quality 99 is drawn as 5; the entry is rewritten so.
  int shownQuality();

  int id = 0;
  int system_skill_id = 0;
  int level = 0;
  int colors = 0;  // 1 to 6, or 99.
  int position = 0;
  int user_npc_id = 0;  // Above 0 while a disciple uses the skill.
  int is_new = 0;
  int is_max_level = 0;
  int is_archive = 0;  // Sealed.

  // Set by the screen that lists it.
  bool isSealed = false;
  Ref<RefCounted> textureAtls;  // The GPU atlas its books are drawn from; none: not drawn yet.
};

using SkillEntries = std::vector<Ref<InfoSkillEntry>>;
