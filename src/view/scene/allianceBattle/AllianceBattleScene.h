// The alliance city battle: the map of the five cities while the player holds none, the inside of his city while he
// holds one. The server decides every fight and capture; the scene shows the snapshot and sends the player's actions.
#pragma once

#include <map>
#include <string>

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"

class ABBottom;
class ABTop;
class AllianceBattleControl;
class InfoABManager;
class LoadPlayerData;
class PAlertPanel;
class TextField;

class AllianceBattleScene : public BasicScene {
 public:
  static constexpr char PANEL_ATTACK[] = "panel_attack";
  static constexpr char PANEL_DEFEND[] = "panel_defend";

  static AllianceBattleScene& getInstance() { return singleton<AllianceBattleScene>(); }

  AllianceBattleScene();
  ~AllianceBattleScene() override;

  void dispose() override;
  void switchPanel(const std::string& kind);
  void close() override;
  InfoABManager* infoManager() const { return infoManager_.get(); }
  const Ref<CBigImages>& sheet() const { return bigImages_; }

  // The frame sheets of the effects: the glow over a changed place, the smoke and the fireworks over a city.
  Ref<CBigImages> effect_guang, effect_yan, effect_yanhua;
  AllianceBattleControl* control() const { return control_.get(); }
  // Where a flying number of that kind lands on the stage: the alliance's points or the player's contribution.
  Point flyTarget(int kind) const;
  const Ref<CBigImages>& bigImages() const { return bigImages_; }
  // The figure sheets of the city's inside, loaded before the battle starts.
  LoadPlayerData* listPlayer() const { return listPlayer_.get(); }

 private:
  void onShow(const Value& data) override;
  void notCondition();
  void loadFigures();
  void start();

  Ref<InfoABManager> infoManager_;
  Ref<CBigImages> bigImages_;
  Ref<LoadPlayerData> listPlayer_;
  Weak<PAlertPanel> loadingNotice_;

  Ref<RSprite> panelLayer_;
  Ref<ABTop> topBar_;
  Ref<ABBottom> bottomBar_;
  Ref<AllianceBattleControl> control_;
  Value data_;
  std::string panel_;
};
