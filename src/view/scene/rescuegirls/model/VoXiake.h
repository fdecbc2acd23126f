// One fighter of a rescue line-up or of the loyalty hall: an own or hired disciple with its inner art, three skills
// and pet. Whoever edits one changes the fields, then calls noticeChange() once; cards redraw on DATA_CHANGE.
#pragma once

#include <map>
#include <string>

#include "platform/base/Object.h"
#include "platform/data/Value.h"
#include "view/scene/rescuegirls/model/VoNpc.h"
#include "view/scene/rescuegirls/model/VoPetInfo.h"
#include "view/scene/rescuegirls/model/VoSkill.h"

struct NPCTb;
struct XinfaTb;

namespace rescuegirls {

class VoXiake : public Object {
 public:
  static constexpr EventType<> DATA_CHANGE{"data_change"};
  // The share of a pet's power that counts towards its fighter's; set by the rescue's entry answer.
  static inline double pet_rate = 1;

  explicit VoXiake(const Value& data = {}) { parseData(data); }

  void parseData(const Value& data);
  std::string busts() const;
  void updateNpcTb(int sysNpcId);
  void updateXinfaTb(int xinfaId);
  void updateSkill(const Value& list);
  // Own power and the pet's share.
  int allPower() const;
  void noticeChange() { emit(DATA_CHANGE); }
  // Puts an own disciple on the fighter, at full health; its loadout stays. The disciple's `rate` comes along with
  // the rest, so that the record put back into a list later shows its own stars.
  void takeDisciple(const VoNpc& disciple);
  // The disciple on the fighter as a list record.
  Ref<VoNpc> toNpc() const;

  int owner_id = 0;
  int uid = 0;
  int id = 0;
  bool isGY = false;  // Hired from another player.
  int cur_hp = 1;
  int hp_all = 1;
  int pet_id = 0;
  Ref<VoPetInfo> petInfo;
  int skill_1 = 0, skill_2 = 0, skill_3 = 0;
  int xinfa_id = 0;
  Ref<XinfaTb> xinfaTb;
  int level = 0;
  int rate = 0;
  int colors = 0;
  int system_npc_id = 0;  // 0 for an empty slot.
  int user_npc_id = 0;
  std::string user_npc_name;
  std::string zm_name;  // The owner's name.
  int icon_id = 0;
  int pos_id = 0;
  int is_stop = 0;  // Above 0: rests this fight.
  int power = 0;
  Ref<NPCTb> npcTb;
  std::map<int, Ref<VoSkill>> skillListHash;  // By position, 1 to 3.

  int& skillAt(int position);
  Ref<VoSkill> skillRecord(int position) const;
};

}  // namespace rescuegirls
