/*
 * Runs the player's actions in the city battle: entering, leaving, attacking, clearing the
 * cooldown and inspiring. Most follow one path: a dialog or a tap sends a request, the answer is
 * written into the manager's my_info, and an event then makes the views redraw from it. The data
 * must be written before the event is sent, because listeners read it from the manager. Messages
 * from the socket go to the manager, whose events for defence and the battle's end come back here.
 * A ticker moves the cooldowns on, and the tips for cities are made on first use and released in
 * dispose().
 */
#include "view/scene/allianceBattle/AllianceBattleControl.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/rtools/PlayerText.h"
#include "platform/data/Strings.h"
#include "server/NetSocket.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/text/RTextField.h"
#include "ui/tips/CTips.h"
#include "view/scene/allianceBattle/ABAlerts.h"
#include "view/scene/allianceBattle/ABFlyObject.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"
#include "view/scene/allianceBattle/InfoABManager.h"
#include "view/scene/allianceBattle/alert/ABAlertAttackFail.h"
#include "view/scene/allianceBattle/alert/ABAlertAttackWin.h"
#include "view/scene/allianceBattle/alert/ABAlertEnterCity.h"
#include "view/scene/allianceBattle/alert/ABAlertFinishBattle.h"
#include "view/scene/allianceBattle/alert/ABAlertGiveUp.h"
#include "view/scene/allianceBattle/alert/ABAlertInspire.h"
#include "view/scene/allianceBattle/rankAward/ABRankAward.h"
#include "view/scene/allianceBattle/tipsPanel/CityTipsBattleEnemy.h"
#include "view/scene/allianceBattle/tipsPanel/CityTipsBattleMine.h"
#include "view/scene/allianceBattle/tipsPanel/CityTipsDefendOther.h"
#include "view/scene/allianceBattle/tipsPanel/CityTipsProtectMine.h"
#include "view/scene/battle/quick/MiniPK.h"

namespace {

constexpr uint32_t kTextFirstCity = 34010, kTextEntered = 34015, kTextLeft = 34016, kTextCleared = 34017,
                   kTextDefended = 34018, kTextEnded = 34019;

}  // namespace

AllianceBattleControl::AllianceBattleControl(InfoABManager& manager) : manager_(manager) {
  listen(manager_, InfoABManager::EVENT_DEFEND_SUCCESS, [] { RAlert::showMsgTip(Lan::t(kTextDefended)); });
  listen(manager_, InfoABManager::EVENT_DEFEND_FAIL, [this] { openFightCD(); });
  listen(manager_, InfoABManager::EVENT_BATTLE_ALL_END, [this] { ended(); });
  listen(manager_, InfoABManager::EVENT_BATTLE_ALL_END_AWARD, [this] { endAward(); });
  // The control doesn't read pushed messages itself; it passes them to the manager.
  listen(NetSocket::getNetSocket(), NetSocket::SYSTEM_USER_MSG_EVENT,
         [this](const NetSocketEvent& event) { manager_.updateSocket(event); });
  ticker_ = make<PCountdown>(*this, kTicker, nullptr, Action(), [this](int) { tick(); });
  ticker_->start();
}

std::string AllianceBattleControl::getCityName(int id) {
  // The city names are consecutive texts, so id 3 reads 34010 + 3 - 1 = 34012. An id outside 1 to
  // kCities gives an empty name.
  return id >= 1 && id <= InfoABPanel::kCities ? Lan::t(kTextFirstCity + id - 1) : std::string();
}

// isWin turns the server's value round, as win counts for the defender: win 0 gives isWin 1, and
// win 1 gives 0. The lists of recent fights travel along with the fight.
Value AllianceBattleControl::battleData(const Value& fight, const Value& messages, const Value& fights) {
  return Value::object({{"leixing", 1},
                        {"isWin", fight["award"]["win"].toInt() == 1 ? 0 : 1},
                        {"pkID", fight["rid"]},
                        {"type", "allianceBattle"},
                        {"phptype", 1},
                        {"showAddAward", "not_showAddAward"},
                        {"allianceBattleData", fight},
                        {"battleMsgData", messages},
                        {"battleInfoData", fights}});
}

// Reports a running inspire cooldown on each tick and its end once. For readings of 2, 1, 0, 0 it
// sends update, update, end and then nothing, because prevInspireCD_ remembers the reading before.
void AllianceBattleControl::tick() {
  manager_.countUpdate();
  if (!manager_.infoPanel) return;
  const int cd = manager_.infoPanel->my_info.add_city_attr_cd;
  if (cd > 0) {
    manager_.sendEvent(InfoABManager::EVENT_GUWU_COUNT_UPDATE);
  } else if (prevInspireCD_ > 0) {
    manager_.sendEvent(InfoABManager::EVENT_GUWU_COUNT_END);
  }
  prevInspireCD_ = cd;
}

void AllianceBattleControl::enterCity(int city_id) {
  // Runs when the dialog calls it, so no request is sent before that. The city then stored is the
  // one in the server's answer, not the one asked for.
  const auto enter = guard([this](int city_id) {
    PHPServer::getInstance().sendData(SERVICE_IN_CITY, {playerId(), city_id},
                                      {.success = guard([this](const Value& content) {
                                         manager_.infoPanel->my_info.city_id = content["city_id"].toInt();
                                         manager_.sendEvent(InfoABManager::EVENT_IN_CITY);
                                         RAlert::floatMsgArray({Lan::t(kTextEntered)});
                                       })});
  });
  ABAlertEnterCity::open(city_id, enter);
}

// Needs the panel data to be loaded. A city it doesn't list opens no dialog.
void AllianceBattleControl::giveUp(int city_id) {
  const InfoABCity* city = manager_.infoPanel->city(city_id);
  if (!city) return;
  const auto leave = guard([this] {
    PHPServer::getInstance().sendData(SERVICE_OUT_CITY, {playerId()},
                                      {.success = guard([this](const Value& content) {
                                         manager_.infoPanel->my_info.updateOther(content["my_info"]);
                                         manager_.sendEvent(InfoABManager::EVENT_UPDATE_MY_INFO);
                                         manager_.sendEvent(InfoABManager::EVENT_OUT_CITY);
                                         RAlert::floatMsgArray({Lan::t(kTextLeft)});
                                       })});
  });
  ABAlertGiveUp::open(*city, leave);
}

void AllianceBattleControl::attack(int city_id) {
  RCircleLoading::show();
  // Drops any win remembered from before, so that showWinInCity() later finds only one that came
  // in after this attack began.
  manager_.clearAttackInCity();
  // The loading circle is closed by fought() on success and by noticeError on failure; without the
  // second it would stay over the scene.
  PHPServer::getInstance().sendData(
      SERVICE_FIGHT, {playerId(), city_id},
      {.success = guard([this](const Value& content) { fought(content); }), .noticeError = RCircleLoading::close});
}

void AllianceBattleControl::fought(const Value& content) {
  RCircleLoading::close();
  const Value data = battleData(content, battleMsgList, battleInfoList);
  // The outcome is held back until the fight has been played, so that it isn't given away. my_info
  // below is updated without waiting for that.
  MiniPK::getInstance().show(data, guard([this, data] {
                               showBattleResult(data);
                               showWinInCity();
                             }),
                             {.isData = false, .isShowAward = false});
  manager_.infoPanel->my_info.update(content["my_info"]);
  manager_.sendEvent(InfoABManager::EVENT_UPDATE_MY_INFO);
}

// Here win 0 is the player's victory, and any other value a defeat. A defeat also opens the
// cooldown alert and locks the attack scene.
void AllianceBattleControl::showBattleResult(const Value& data) {
  const Value& fight = data["allianceBattleData"];
  if (fight["award"]["win"].toInt() != 0) {
    openFightCD();
    ABAlertAttackAwardMsg::lost(fight);
    manager_.sendEvent(InfoABManager::EVENT_LOCK_ATTACK_SCENE);
    return;
  }
  ABAlertAttackAwardMsg::won(fight);
}

void AllianceBattleControl::openFightCD() {
  curAttackFailAlert = ABAlertAttackFail::getAlert(manager_, [this](int type) { clearFightCD(type); });
}

// Brings back the alert and the lock for a cooldown that is still running, without a new fight. At
// 0, or before the panel data is there, it does nothing.
void AllianceBattleControl::showFightCD() {
  if (!manager_.infoPanel || manager_.infoPanel->my_info.fight_cd == 0) return;
  openFightCD();
  manager_.sendEvent(InfoABManager::EVENT_LOCK_ATTACK_SCENE);
}

void AllianceBattleControl::showWinInCity() {
  InfoABMy& my = manager_.infoPanel->my_info;
  // Copied before the clear below, which would otherwise take the record away.
  const Value won = manager_.infoAttackInCity;
  manager_.clearAttackInCity();
  // A record for a city other than the player's own place is news. With the player at city_id 0
  // and a record for city 3, my_info is updated, and the win alert opens if the city then found
  // has state_cd above 0. Without such news the views are still told to refresh.
  if (won.isObject() && won["city_id"].toInt() != my.city_id) {
    my.updateOther(won);
    manager_.sendEvent(InfoABManager::EVENT_UPDATE_MY_INFO);
    const InfoABCity* city = manager_.infoPanel->city(my.city_id);
    if (city && city->state_cd > 0) ABAlertAttackWin::open(*manager_.infoPanel, my.city_id);
    return;
  }
  manager_.sendEvent(InfoABManager::EVENT_UPDATE_MY_INFO);
}

void AllianceBattleControl::fly(Arg<DisplayObject> picture, double x, double y, int kind) {
  ABFlyObject::fly(picture, {x, y}, AllianceBattleScene::getInstance().flyTarget(kind));
}

void AllianceBattleControl::clearFightCD(int type) {
  PHPServer::getInstance().sendData(SERVICE_CLEAR_FIGHT_CD, {playerId(), type},
                                    {.success = guard([this](const Value& content) {
                                       // The gold is changed by adding a negative amount: a cost
                                       // of 20 adds -20. Both costs come from the answer, so
                                       // nothing is deducted here before the request succeeds.
                                       UserDataManager::getInstance().updateSingleAdd("type_gold",
                                                                                      -content["cost_gold"].toNumber());
                                       InfoABPanel& info = *manager_.infoPanel;
                                       info.clear_cd_matter -= content["cost_matter_num"].toInt();
                                       info.my_info.update(content["my_info"]);
                                       manager_.sendEvent(InfoABManager::EVENT_UPDATE_MY_INFO);
                                       RAlert::floatMsgArray({Lan::t(kTextCleared)});
                                     })});
}

void AllianceBattleControl::inspire(int city_id) { ABAlertInspire::open(manager_, city_id); }

// The second argument sets the two ways of inspiring apart: 1 here, 2 for gold.
void AllianceBattleControl::inspireBySocial(int city_id) { manager_.inspire(city_id, 1); }

void AllianceBattleControl::inspireByGold(int city_id) { manager_.inspire(city_id, 2); }

// Covers the scene with a notice, then leaves for the main screen after kEndSeconds. If the award
// arrives sooner, endAward() takes over and the player isn't sent away.
void AllianceBattleControl::ended() {
  RCircleLoading::show(Lan::t(kTextEnded));
  endCountdown_ = make<PCountdown>(*this, kEndSeconds, nullptr, [] {
    RCircleLoading::close();
    Screens::open(GameManager::MAIN);
  });
  endCountdown_->start();
}

void AllianceBattleControl::endAward() {
  // The countdown must go first, or it would open the main screen while the award is showing. It
  // would also have closed the loading circle, so that is done here instead.
  if (endCountdown_) {
    endCountdown_->dispose();
    endCountdown_ = nullptr;
  }
  RCircleLoading::close();
  // Without award data the notice still closes, but no dialog opens.
  if (!manager_.infoBattleEndAward) return;
  ABAlertFinishBattle::open(*manager_.infoBattleEndAward);
  ABRankAward::getInstane().show();
}

void AllianceBattleControl::dispose() {
  // The open tip is hidden before the tips below are disposed, as it may be showing one of them.
  if (curCityTips) curCityTips->hide();
  curCityTips = nullptr;
  for (CityTipsBase* tips :
       std::initializer_list<CityTipsBase*>{cityTipsProtectMine_.get(), cityTipsBattleMine_.get(),
                                            cityTipsBattleEnemy_.get(), cityTipsDefendOther_.get()}) {
    // A tip that was never needed is still null and is skipped.
    if (tips) tips->dispose2();
  }
  cityTipsProtectMine_ = nullptr;
  cityTipsBattleMine_ = nullptr;
  cityTipsBattleEnemy_ = nullptr;
  cityTipsDefendOther_ = nullptr;
  curAttackFailAlert = nullptr;
  ticker_ = nullptr;
  endCountdown_ = nullptr;
  Object::dispose();
}

template <class Tips>
static Tips& madeOnce(Ref<Tips>& tips, InfoABManager& manager) {
  // Made at the first call rather than in the constructor, because it takes its pictures from the
  // scene. Later calls return the same object.
  if (!tips) tips = make<Tips>(manager, AllianceBattleScene::getInstance().bigImages());
  return *tips;
}

CityTipsProtectMine& AllianceBattleControl::cityTipsProtectMine() { return madeOnce(cityTipsProtectMine_, manager_); }
CityTipsBattleMine& AllianceBattleControl::cityTipsBattleMine() { return madeOnce(cityTipsBattleMine_, manager_); }
CityTipsBattleEnemy& AllianceBattleControl::cityTipsBattleEnemy() { return madeOnce(cityTipsBattleEnemy_, manager_); }
CityTipsDefendOther& AllianceBattleControl::cityTipsDefendOther() { return madeOnce(cityTipsDefendOther_, manager_); }

void AllianceBattleControl::showCityTips(Arg<DisplayObject> owner, int city_id) {
  // Finds the city when the tip is asked for, not when it is bound, so the tip shows the state of
  // that moment. A null result means there is nothing to show.
  const auto factory = [this, city_id]() -> Ref<DisplayObject> {
    const InfoABPanel* info = manager_.infoPanel.get();
    const InfoABCity* city = info ? info->city(city_id) : nullptr;
    if (!city) return nullptr;
    const bool own = city->alliance_id == info->alliance_id;
    CityTipsBase* tips = nullptr;
    // An own city in state 1 gets the protect tip; in state 2 an own city gets the battle tip for
    // mine and a foreign one the tip for an enemy.
    if (city->city_state == 1 && own) tips = &cityTipsProtectMine();
    if (city->city_state == 2) tips = own ? static_cast<CityTipsBase*>(&cityTipsBattleMine()) : &cityTipsBattleEnemy();
    if (!tips) return nullptr;
    // One tip object serves all cities of its kind, so it must be filled with this city before it
    // is returned.
    tips->update(*city);
    return tips;
  };
  CTips::binding(owner, factory, false, false);
  // Kept so that dispose() can hide it, and shown at once rather than left to a later touch of the
  // owner.
  curCityTips = CTips::getCTips(owner);
  if (curCityTips) curCityTips->show();
}
