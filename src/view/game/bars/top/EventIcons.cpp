/*
 * Turns the player's state into a fixed list of icon descriptions, each with its pictures, action,
 * light and number of free uses. The flags and numbers are copied as they stand, so the list has
 * to be asked for again after a change. The actions run later, on a tap, and some look up the
 * state afresh or ask the server first.
 */
#include "view/game/bars/top/EventIcons.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "view/game/FramePorts.h"
#include "view/game/bars/BarPorts.h"

namespace {

using enum EventIcon::Highlight;

constexpr int kSignInLevel = 10;
constexpr int kMonthCardPromotedToLevel = 30;

EventIcon::Highlight litIf(bool lit, EventIcon::Highlight kind = On) { return lit ? kind : Off; }

void openLuckyWheel() {
  const bool running = UserDataManager::getInstance().infoTips.roulette_end_time > 0;
  // The end time is read at the tap, so the argument fits the wheel's state at that moment and not
  // when the list was made.
  Screens::open(GameManager::LUCKYWHEEL, running ? Value::null() : Value::object({{"isAllFeatures", true}}));
}

// Status 1 without a last award opens the scene. Status 0, or status 1 with an award of 1, opens
// the panel instead. Any other pair opens nothing, and a missing status counts as -1 and ends
// there too.
void onBirdShootingInfo(const Value& info) {
  const int status = info["status"].toInt(-1);
  const int lastAward = info["has_last_award"].toInt();
  if (status == 1 && lastAward == 0) {
    Screens::open(GameManager::ARCHERY_SCENE, Value::object({{"data", info}, {"type", true}}));
  } else if (status == 0 || (status == 1 && lastAward == 1)) {
    Screens::open(GameManager::ARCHERY_UI, Value::object({{"bigImages", nullptr}, {"user_shediao_info", info}}));
  }
}

void openBirdShooting() {
  PHPServer::getInstance().sendData("ShediaoService.getInfo", {playerId()}, {.success = onBirdShootingInfo});
}

}  // namespace

std::vector<EventIcon> EventIcons::of(const UserDataManager& player) {
  const InfoBubbleTip& tips = player.infoTips;
  // Up to level 30 any value but 0 lights the card; above that it must be exactly 1. A value of 2
  // is lit at level 30 and dark at level 31.
  const bool monthCardLit =
      player.level <= kMonthCardPromotedToLevel ? tips.month_card_tips != 0 : tips.month_card_tips == 1;
  // Events that are not running stay in the list as disabled entries, which keeps the places
  // fixed. kOperations and kLuckyWheel index into this order, so an entry added above "btn_lucky"
  // would shift the wheel away from place 4.
  return {
      {"hd", [] { FramePorts::openEvents(nullptr); }, true, litIf(tips.activity_receive != 0)},
      {"timeActivity", [] { BarPorts::openTimedEvents(); }, true, litIf(player.rightIconShowNum() > 0, OnHereOnly)},
      {"signDays", Screens::opener(GameManager::NEW_SIGN), player.level >= kSignInLevel,
       litIf(player.month_reward != 0)},
      {"bangerActivity", Screens::opener(GameManager::BANGER), tips.new_year_activity == 1, Off,
       tips.new_year_free_num},
      {"btn_lucky", openLuckyWheel, tips.roulette_open != 0},
      {"btn_wenda", [] { BarPorts::openQuestionnaire(); }, tips.wenda != 0},
      {"btn_archery", openBirdShooting, tips.archeryStatus != 0},
      {"send_flowers", Screens::opener(GameManager::SEND_FLOWERS_MAIN), tips.sendFlowers != 0,
       litIf(tips.flower_liuguang == 1)},
      {"yueka_", [] { BarPorts::openMonthCard(); }, true, litIf(monthCardLit), std::max(tips.month_card_tips, 0)},
      {"bgn_ScratchAndWinTickets", Screens::opener(GameManager::SCRATCHANDWINTICKET), tips.lucky_status != 0,
       litIf(tips.lucky_liuguang == 1), tips.lucky_num},
      {"bzp", Screens::opener(GameManager::SCENE_BAOZIPU), tips.baozi_status != 0},
      {"kill_", Screens::opener(GameManager::SCENE_ASSASINATION), tips.kill_status != 0},
      {"消费排行icon0", Screens::opener(GameManager::UI_FWQWAR_RANK), tips.server_gold_cost != 0,
       litIf(tips.server_gold_cost == 3)},
      {concat("qixi_type", tips.qixi_type, "_"), Screens::opener(GameManager::SCENE_QIXI), tips.qixi_open != 0,
       litIf(tips.qixi_light == 1)},
      {"shengDan_", Screens::opener(GameManager::SHENG_DAN), tips.christmas_open == 1,
       litIf(tips.christmas_light == 1)},
      {"shakeFlag_", Screens::opener(GameManager::UI_SHAKE_FLAG), tips.shakeflag_open == 1,
       litIf(tips.shakeflag_light == 1, OnHereOnly)},
  };
}
