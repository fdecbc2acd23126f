/*
 * Holds the client's copy of the battle and is the one place where server data enters it. start()
 * fetches the snapshot, and each push of the battle's command then changes it by its type number.
 * The data is changed first and the event emitted after, because listeners read the new state from
 * here and get no data with the event.
 */
#include "view/scene/allianceBattle/InfoABManager.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "server/NetSocket.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"

namespace {

constexpr uint32_t kTextInspired = 34003;

// The battle's payload, which comes as the push content's own "content".
const Value& payloadOf(const Value& message) {
  const Value& content = message["content"];
  // Content without an inner object is taken as the payload itself. The result refers into the
  // message and is valid only as long as that is.
  return content["content"].isObject() ? content["content"] : content;
}

}  // namespace

Value InfoABManager::infoWinInCity;

void InfoABManager::start(Action onFailure) {
  const auto& player = UserDataManager::getInstance();
  // Checked here before anything is sent, so the event is emitted within this call and listeners
  // must already be attached.
  if (player.level < kLevel || player.alliance == 0) {
    emit(EVENT_NOT_CONDITION);
    return;
  }
  PHPServer::getInstance().sendData(
      SERVICE_IN_PANEL, {playerId()},
      {.success = guard([this](const Value& content) { emit(accept(content) ? EVENT_COMPLETE : EVENT_NOT_CONDITION); }),
       .noticeError = guard([onFailure] {
         if (onFailure) onFailure();
       }),
       .systemError = guard([onFailure] {
         if (onFailure) onFailure();
       })});
}

// A wrong state leaves infoPanel as it was. The second test needs the parsed panel, so infoPanel
// is already set when the player's alliance turns out not to be in it.
bool InfoABManager::accept(const Value& answer) {
  if (answer["state"].toInt() != kBattleState) return false;
  infoPanel = std::make_unique<InfoABPanel>(answer);
  return infoPanel->alliance(answer["alliance_id"].toInt()) != nullptr;
}

void InfoABManager::inspire(int city_id, int type) {
  PHPServer::getInstance().sendData(SERVICE_INSPIRE, {playerId(), city_id, type},
                                    {.success = guard([this](const Value& content) {
                                       auto& player = UserDataManager::getInstance();
                                       // The answer gives costs as positive amounts, and they are
                                       // added negated: a cost_gold of 20 adds -20.
                                       player.updateSingleAdd("type_social", -content["cost_social_exp"].toNumber());
                                       player.updateSingleAdd("type_gold", -content["cost_gold"].toNumber());
                                       if (infoPanel) infoPanel->my_info.update(content["my_info"]);
                                       emit(EVENT_UPDATE_MY_INFO);
                                       RAlert::floatMsgArray({Lan::t(kTextInspired)});
                                     })});
}

void InfoABManager::updateSocket(const NetSocketEvent& event) {
  if (event.command != kPushCommand) return;
  applyPush(payloadOf(event.content));
}

void InfoABManager::clearAttackInCity() {
  infoAttackInCity = nullptr;
  infoWinInCity = nullptr;
}

void InfoABManager::applyPush(const Value& payload) {
  // Pushes that arrive before the snapshot are dropped, as there is nothing yet to apply them to.
  if (!infoPanel) return;
  InfoABPanel& panel = *infoPanel;
  const int cityId = payload["city_id"].toInt();
  const Value& info = payload["info"];
  const auto message = [&](EventType<> type) {
    curMsg = RTools::changeToHtmlTxt(info.toString());
    emit(type);
  };
  switch (payload["type"].toInt()) {
    case 101:
      // Set before the event, since the city tips compare it with their own city to decide whether
      // to redraw.
      idCityUpdate = cityId;
      panel.updateCityInfo(info);
      emit(EVENT_UPDATE_CITY);
      break;
    case 102:
      panel.updateAllianceList(info);
      emit(EVENT_UPDATE_ALLIANCE_LIST);
      break;
    case 201:
      panel.updateCityMember(cityId, info, true);
      emit(EVENT_CITY_NPC_CHANGE);
      break;
    case 202:
      panel.updateCityMember(cityId, info, false);
      emit(EVENT_CITY_NPC_CHANGE);
      break;
    case 203:
      panel.updateCityMemberList(cityId, info);
      emit(EVENT_CITY_NPC_CHANGE);
      break;
    case 301:
      curAddBattle = info;
      emit(EVENT_BATTLE_ATTACK_OTHER);
      break;
    case 302:
      curAddBattle = info;
      emit(EVENT_BATTLE_ATTACK_ME);
      break;
    case 401:
      // The push carries the gain, not the new total: 5 on top of 120 makes 125.
      panel.my_info.battle_rank += info.toInt();
      emit(EVENT_ADD_GONGXIAN);
      break;
    case 501:
    case 502:
      // The player's info comes first because the scene picks its panel from my_info.city_id as
      // soon as EVENT_OUT_CITY is emitted. The outcome, success for 501 and failure for 502,
      // follows once the panel has changed.
      panel.my_info.update(info);
      clearAttackInCity();
      emit(EVENT_OUT_CITY);
      emit(EVENT_UPDATE_MY_INFO);
      emit(payload["type"].toInt() == 501 ? EVENT_DEFEND_SUCCESS : EVENT_DEFEND_FAIL);
      break;
    case 601:
    case 603: message(EVENT_MSG_ATTACK_TWO); break;
    case 602: message(EVENT_MSG_ATTACK_FIRST); break;
    case 604:
    case 605: message(EVENT_MSG_DEFEND_FIRST); break;
    case 701:
      infoBattleEndAward = std::make_unique<InfoABAllEndAward>(info);
      emit(EVENT_BATTLE_ALL_END_AWARD);
      break;
    case 801: emit(EVENT_BATTLE_ALL_END); break;
    case 901:
      // Stored without an event. The static copy outlasts this manager, so the next opening of the
      // scene can still show the win; leaving the city clears both.
      infoAttackInCity = info;
      infoWinInCity = info;
      panel.my_info.updateCD(info);
      break;
    default: break;
  }
}

void InfoABManager::countUpdate() {
  // The countdown may tick before the snapshot has come; nothing is counted then.
  if (infoPanel) infoPanel->countUpdate();
}
