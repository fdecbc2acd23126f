/*
 * Turns one disciple record from the server into the plain value that the slots and the picker
 * work with. The quality is the one field not taken from the record: it is looked up in the hero
 * table, and stays 0 when the table has no such hero.
 */
#include "view/scene/exchangeDizi/model/DiziSimpleInfo.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/skill/XinjinTb.h"

DiziSimpleInfo DiziSimpleInfo::parse(const Value& source) {
  const auto npc = getTb<NPCTb>(source["system_npc_id"].toInt());
  return {.id = source["id"].toInt(),
          .systemId = source["system_npc_id"].toInt(),
          .name = source["user_npc_name"].toString(),
          .level = source["level"].toInt(),
          .rate = source["rate"].toInt(),
          .color = npc ? npc->colors : 0,
          .power = source["power"].toInt64(),
          .has_zhuangbei = source["has_zhuangbei"].toInt() != 0,
          .has_skill = source["has_skill"].toInt() != 0,
          .has_xinfa = source["has_xinfa"].toInt() != 0,
          .special_buff_id = source["special_buff_id"].toInt(),
          .dizi_buff = source["dizi_buff"].toInts(),
          .xinjing_level = source["xinjing"]["xinjing_level"].toInt()};
}

Ref<XinjinTb> DiziSimpleInfo::xinjinTb() const {
  // A disciple above the highest level in the table matches no row.
  return queryFirstTb<XinjinTb>("SELECT * FROM t_system_xinfa_xinjing WHERE xinjing_level >= ?", {xinjing_level});
}
