// The city battle's state for one opening of the battle: whether the player may take part, the snapshot, and the
// pushes that change it. Its events carry nothing: listeners read what they need from `infoPanel`.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Object.h"
#include "view/scene/allianceBattle/InfoABPanel.h"

struct NetSocketEvent;

class InfoABManager : public Object {
 public:
  static constexpr char SERVICE_IN_PANEL[] = "AllianceBattleService.inAllianceBattle";
  static constexpr char SERVICE_INSPIRE[] = "AllianceBattleService.supportCity";
  static constexpr char kPushCommand[] = "alliance_battle_socket";
  static constexpr int kLevel = 15, kBattleState = 3;

  static constexpr EventType<> EVENT_COMPLETE{"complete"};
  static constexpr EventType<> EVENT_NOT_CONDITION{"event_not_condition"};
  static constexpr EventType<> EVENT_IN_CITY{"event_in_city"};
  static constexpr EventType<> EVENT_OUT_CITY{"event_out_city"};
  static constexpr EventType<> EVENT_UPDATE_MY_INFO{"event_update_my_info"};
  static constexpr EventType<> EVENT_LOCK_ATTACK_SCENE{"event_lock_attack_scene"};
  static constexpr EventType<> EVENT_DEFEND_SUCCESS{"event_defend_success"};
  static constexpr EventType<> EVENT_DEFEND_FAIL{"event_defend_fail"};
  static constexpr EventType<> EVENT_BATTLE_ALL_END{"event_battle_all_end"};
  static constexpr EventType<> EVENT_BATTLE_ALL_END_AWARD{"event_battle_all_end_award"};
  static constexpr EventType<> EVENT_UPDATE_CITY{"event_update_city"};
  static constexpr EventType<> EVENT_UPDATE_ALLIANCE_LIST{"event_update_alliance_list"};
  static constexpr EventType<> EVENT_ADD_GONGXIAN{"event_add_gongxian"};
  static constexpr EventType<> EVENT_CITY_NPC_CHANGE{"event_city_npc_change"};
  static constexpr EventType<> EVENT_MSG_ATTACK_FIRST{"event_msg_attack_first"};
  static constexpr EventType<> EVENT_MSG_ATTACK_TWO{"event_msg_attack_two"};
  static constexpr EventType<> EVENT_MSG_DEFEND_FIRST{"event_msg_defend_first"};
  static constexpr EventType<> EVENT_MSG_DEFEND_TWO{"event_msg_defend_two"};
  static constexpr EventType<> EVENT_BATTLE_ATTACK_OTHER{"event_battle_attack_other"};
  static constexpr EventType<> EVENT_BATTLE_ATTACK_ME{"event_battle_attack_mine"};
  static constexpr EventType<> EVENT_GUWU_COUNT_UPDATE{"event_guwu_count_update"};
  static constexpr EventType<> EVENT_GUWU_COUNT_END{"event_guwu_count_end"};

  // The entry test, then the entry request; ends in EVENT_COMPLETE or EVENT_NOT_CONDITION, or in `onFailure` when the
  // request is refused or lost.
  void start(Action onFailure = {});
  // Kind 1 pays social experience, 2 gold.
  void inspire(int city_id, int type);
  void updateSocket(const NetSocketEvent& event);
  // Applies one pushed payload {type, city_id, info}.
  void applyPush(const Value& payload);
  void countUpdate();
  void sendEvent(EventType<> type) { emit(type); }
  // Takes the entry answer; false when it does not let the player in.
  bool accept(const Value& answer);

  // Forgets the pending city win, here and the one kept across a replay, so that a city since lost or given up is not
  // applied again on the way back from a later fight.
  void clearAttackInCity();

  // The last city win pushed; it outlives the scene, to be applied on the way back from the fight's replay.
  static Value infoWinInCity;

  std::unique_ptr<InfoABPanel> infoPanel;
  int idCityUpdate = 0;
  std::string curMsg;
  Value curAddBattle;
  Value infoAttackInCity;
  std::unique_ptr<InfoABAllEndAward> infoBattleEndAward;
};
