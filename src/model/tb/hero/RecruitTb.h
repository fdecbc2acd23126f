// One entry of the recruit table, with the hero or the item that it gives.
#pragma once

#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/item/MatterTb.h"

// Copies the row's columns, then uses `template_id` as a key into one of two tables:
// `recruit_type` 1 loads `npcYD`, every other type loads `itemYD`. The reference not chosen is set
// to null, so a repeated `update` with a row of the other kind leaves no reward from the earlier
// one.
struct RecruitTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_RECRUIT;
  static constexpr int kHeroType = 1;

  explicit RecruitTb(const Value& row) { update(row); }

  void update(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"id", id},
                 {"level", level},
                 {"recruit_type", recruit_type},
                 {"template_id", template_id},
                 {"change_type", change_type},
                 {"change_value", change_value},
                 {"resource_type", resource_type},
                 {"award_value_1", award_value_1},
                 {"award_value_2", award_value_2},
                 {"award_value_3", award_value_3}});
    // Has to follow the copy, because both lookups read the `recruit_type` and `template_id` just
    // stored.
    npcYD = recruit_type == kHeroType ? getTb<NPCTb>(template_id) : nullptr;
    itemYD = recruit_type == kHeroType ? nullptr : getTb<MatterTb>(template_id);
  }

  int id = 0, level = 0, recruit_type = 0, template_id = 0;
  int change_type = 0, change_value = 0, resource_type = 0;
  int award_value_1 = 0, award_value_2 = 0, award_value_3 = 0;
  Ref<NPCTb> npcYD;
  Ref<MatterTb> itemYD;
};
