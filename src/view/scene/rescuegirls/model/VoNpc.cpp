/*
 * Copies a disciple's record into fields, looks up its table row and builds its picture paths.
 */
#include "view/scene/rescuegirls/model/VoNpc.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/data/Strings.h"

namespace rescuegirls {

void VoNpc::update(const Value& data) {
  // Null data leaves every field as it was, which lets the default constructor call update too.
  if (data.isNull()) return;
  user_npc_id = data["user_npc_id"].toInt();
  rate = data["rate"].toInt();
  level = data["level"].toInt();
  user_npc_name = data["user_npc_name"].toString();
  power = data["power"].toInt();
  colors = data["colors"].toInt();
  icon_id = data["icon_id"].toInt();
  upPos = data["upPos"].toInt();
  updateNpcTb(data["system_npc_id"].toInt());
}

// Sets the id and its table row together so that they keep matching.
void VoNpc::updateNpcTb(int sysNpcId) {
  system_npc_id = sysNpcId;
  npcTb = TbResourceManager::getTb<NPCTb>(sysNpcId);
}

// An icon_id of 12 gives assets/images/npc/busts/12.png.
std::string VoNpc::busts() const { return concat("assets/images/npc/busts/", icon_id, ".png"); }

std::string VoNpc::iconURL() const { return concat("assets/images/icon/npc_icons/", icon_id, ".png"); }

}  // namespace rescuegirls
