/*
 * Reads one hero out of a keyed Value, converting each entry to its member's type; the type number
 * read here is what isLeader and isMovable later test.
 */
#include "model/xiake/InfoXiakeNpc.h"

#include "platform/data/Value.h"

InfoXiakeNpc::InfoXiakeNpc(const Value& source)
    : npcID(source["user_npc_id"].toInt()),
      systemNpcID(source["system_npc_id"].toInt()),
      npcName(source["user_npc_name"].toString()),
      level(source["level"].toInt()),
      colors(source["colors"].toInt()),
      type(source["type"].toInt()),
      rate(source["rate"].toInt()),
      special_buff_id(source["special_buff_id"].toInt()),
      dizi_buff(source["dizi_buff"].toInts()),
      zm_icon_id(source["zm_icon_id"].toInt()) {}
