// The alliance city battle: the map of the five cities while the player holds none, the inside of his city while he
// holds one. The server decides every fight and capture; the scene shows the snapshot and sends the player's actions.
#pragma once

#include <map>
#include <string>

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"

class InfoABManager;
class PCountdown;
class TextField;

class AllianceBattleScene : public BasicScene {
 public:
  static constexpr char SERVICE_IN_CITY[] = "AllianceBattleService.inCity";
  static constexpr char SERVICE_OUT_CITY[] = "AllianceBattleService.outCity";
  static constexpr char SERVICE_FIGHT[] = "AllianceBattleService.fight";
  static constexpr char PANEL_ATTACK[] = "panel_attack";
  static constexpr char PANEL_DEFEND[] = "panel_defend";
  static constexpr char kEnterKey[] = "allianceBattleEnterCity";

  static AllianceBattleScene& getInstance() { return singleton<AllianceBattleScene>(); }

  AllianceBattleScene();
  ~AllianceBattleScene() override;

  void dispose() override;
  void switchPanel(const std::string& kind);
  InfoABManager* infoManager() const { return infoManager_.get(); }

  // The name of a city, 1 to 5; empty for any other id.
  static std::string getCityName(int id);

 private:
  void onShow(const Value& data) override;
  void notCondition();
  void start();
  void buildAttack();
  void buildDefend();
  void refreshBars();
  void tapCity(int id);
  void enterCity(int id);
  void giveUp();
  void attack(int id);

  Ref<InfoABManager> infoManager_;
  Ref<CBigImages> bigImages_;
  Ref<RSprite> panelLayer_;
  Ref<RSprite> topBar_;
  Ref<RSprite> bottomBar_;
  Ref<PCountdown> ticker_;
  std::string panel_;
};
