// The city battle's controller, one for each opening of the battle: it sends the player's actions, applies their
// answers and the pushes to the state, ticks the cooldowns, plays fights in the quick battle overlay, opens the result
// dialogs and leads the player out when the battle ends.
#pragma once

#include <string>

#include "platform/base/Object.h"
#include "platform/data/Value.h"

class CTips;
class CityTipsBase;
class CityTipsBattleEnemy;
class CityTipsBattleMine;
class CityTipsDefendOther;
class CityTipsProtectMine;
class DisplayObject;
class InfoABManager;
class PAlertPanel;
class PCountdown;

class AllianceBattleControl : public Object {
 public:
  static constexpr char SERVICE_IN_CITY[] = "AllianceBattleService.inCity";
  static constexpr char SERVICE_OUT_CITY[] = "AllianceBattleService.outCity";
  static constexpr char SERVICE_FIGHT[] = "AllianceBattleService.fight";
  static constexpr char SERVICE_CLEAR_FIGHT_CD[] = "AllianceBattleService.clearFightCd";
  static constexpr char kResultDialog[] = "fight_result";
  static constexpr int kTicker = 10000000, kEndSeconds = 15;

  explicit AllianceBattleControl(InfoABManager& manager);

  static std::string getCityName(int id);
  // The battle data that the overlay plays and the replay carries back.
  static Value battleData(const Value& fight, const Value& messages, const Value& fights);

  void enterCity(int city_id);
  void attack(int city_id);
  void giveUp(int city_id);
  void clearFightCD(int type);
  void inspire(int city_id);
  void inspireBySocial(int city_id);
  void inspireByGold(int city_id);
  void showBattleResult(const Value& data);
  void showFightCD();
  void showWinInCity();
  // Flies a number's picture from (x, y) on the stage to the counter of its kind (ABFlyObject::Kind).
  void fly(Arg<DisplayObject> picture, double x, double y, int kind);
  void dispose() override;

  // The four city tips, each made on first use and kept until the battle ends.
  CityTipsProtectMine& cityTipsProtectMine();
  CityTipsBattleMine& cityTipsBattleMine();
  CityTipsBattleEnemy& cityTipsBattleEnemy();
  CityTipsDefendOther& cityTipsDefendOther();
  // Shows the map tip that fits the city, bound to `owner`, at the pointer; a tap outside it hides it.
  void showCityTips(Arg<DisplayObject> owner, int city_id);
  // The binding of the map tip that is shown, through which the tip hides itself.
  Ref<CTips> curCityTips;

  // The my-battles strip's texts and fight records, newest first.
  Value battleMsgList = Value::list();
  Value battleInfoList = Value::list();
  // The fight cooldown dialog made last; empty when the last attempt made none.
  Weak<PAlertPanel> curAttackFailAlert;

 private:
  void tick();
  void openFightCD();
  void fought(const Value& content);
  void ended();
  void endAward();

  InfoABManager& manager_;
  Ref<PCountdown> ticker_;
  Ref<PCountdown> endCountdown_;
  int prevInspireCD_ = 0;
  Ref<CityTipsProtectMine> cityTipsProtectMine_;
  Ref<CityTipsBattleMine> cityTipsBattleMine_;
  Ref<CityTipsBattleEnemy> cityTipsBattleEnemy_;
  Ref<CityTipsDefendOther> cityTipsDefendOther_;
};
