// The cache behind the disciple screen. Each list is loaded when it is first asked for, changed in place by the tabs,
// and dropped when the screen closes; `guard` on the manager therefore drops an answer meant for an earlier opening.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "core/HashMap.h"
#include "model/disciple/InfoDiziNpc.h"
#include "model/disciple/InfoDiziNpcBody.h"
#include "model/pet/InfoPet.h"
#include "platform/base/Object.h"
#include "server/CallHandlers.h"
#include "view/ui/dizi/data/DiziEvents.h"

enum class DiziList { Base, Others, Skills, Equips, Xinfas, Cheering };

// All that one opening of the screen knows.
struct DiziCache {
  HashMap<int, Ref<InfoDiziNpc>> DicDizis;           // Own disciples by id, in the line-up or not.
  HashMap<int, Ref<InfoDiziNpc>> DicFormationDizi;   // Those who cheer on a formation.
  HashMap<int, int> DicZhenwei;                      // Line-up position to disciple id.
  HashMap<int, Ref<InfoPet>> DicPet;                 // By line-up position.
  HashMap<int, Ref<InfoDiziNpcBody>> DicDiziPlugin;  // What each disciple carries.
  HashMap<int, Ref<InfoDiziSkill>> DicSkills;        // These three hold what nobody carries.
  HashMap<int, Ref<InfoDiziEquip>> DicEquips;
  HashMap<int, Ref<InfoDiziXinfa>> DicXinfas;

  int alliance_level = 0;
  int zm_id = 0;              // The sect leader.
  bool tequan_level = false;  // Whether the player holds the training privilege.
  int numDizi = 0, houshan_numDizi = 0;
  Value xinjing, xinjing_gold;  // Costs of a mind-state training: ["wuhun"]["cost"] and ["gold"]["cost"].
  Value gold_need_num;          // By a gold hero's stars, how many disciples his next star costs.

  int currNpcID = 0;          // The disciple shown.
  std::vector<int> costDizi;  // Chosen to be spent in a gold star rise.
};

class DiziDataManager : public Object, public DiziCache {
 public:
  static constexpr char DIZISERVICE_REFINEGOLDGROWRATE[] = "DiziService.refineGoldGrowRate";

  static DiziDataManager& getInstance() { return singleton<DiziDataManager>(); }
  void dispose() override;

  // Raises the list's event once it is there, which is inside the call for a loaded list: listen first.
  void startInitData(DiziList list);
  // The same for DiziList::Others, announced by DATA_GOLD_QIXIA_LOADED.
  void getUnFightDizi();
  // Forgets the free gear, skills and inner arts, so that they load again.
  void dropFreeLists();
  // Spends `costDizi` on the disciple shown, under the busy indicator. The handler applies the answer.
  void refineGoldGrowRate(SuccessHandler callback);

  // An own or a cheering disciple; empty for an unknown id.
  Ref<InfoDiziNpc> findDizi(int npcID) const;
  // Makes him the disciple shown, and tells the screen.
  void showDizi(const DiziEvents::Shown& shown);
  // Puts a disciple on a position, or outside with 0. Whoever stood there takes his former place.
  void moveDizi(int npcID, int position);

  // The position shown, or 0 for a disciple outside the line-up. An empty one gives way to the first occupied.
  int diziZhenwei();
  void setDiziZhenwei(int position) { shownPosition_ = position; }

  // Gold heroes first, then by power.
  std::vector<Ref<InfoDiziNpc>> getNoLineupList() const;
  // The free gear of a kind, or all of it.
  std::vector<Ref<InfoDiziEquip>> getEquipListArray(int type = 0) const;

  // Whether each combination bonus is in force. One that is missing is not.
  std::map<int, bool> parseBuffByDiziID(int npcID) const;
  bool validateMyselfOnZhenwei(int npcID) const;
  bool validateSysNPCIDInZhenwei(int systemNpcID) const;
  bool validateNpcPluginSkill(int skillNode, int npcID) const;
  bool validateEquipInNpc(int sysMatterID, int npcID) const;

 private:
  void load(DiziList list, EventType<> announcement);
  // False when the answer does not count as loaded.
  bool parse(DiziList list, const Value& content);
  void parseBase(const Value& content);

  std::set<DiziList> loaded_;
  int shownPosition_ = 1;
};
