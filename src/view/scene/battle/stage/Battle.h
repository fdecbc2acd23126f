// The stage of the battle replay on the GPU layer: the background, the fighters with their pets, and the banners over
// them. It sets each bout up, and keeps from the last one whatever the next can use.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"

class BattleBgPanel;
class BoutPlayer;
class LoadPet3D;
class NowPKBattleScene;
class Pet;
class Player;
class PlayerLoad;
class SkillMove;
struct InfoBattleData;
struct InfoNPCData;
struct InfoPKBattleData;
struct InfoRoundData;

class Battle : public CSprite3D, public IGpuStageBox {
 public:
  Battle();
  ~Battle() override;
  // Nothing can be built before there is a report.
  void SSStart() {}
  // Builds the stage for the scene's report. After `dispose` it can start again.
  void start(NowPKBattleScene& scene);
  void dispose() override;

  // The fighters that a bout reads, each bout's left then right: its own and the next bout's, which are read while it
  // plays so that the next has nothing left to read or to upload as it begins. The loading screen hides the first.
  static std::vector<Ref<InfoNPCData>> fightersRead(const InfoPKBattleData& report, int boutIndex);
  // Begins to load a bout. The calls below it need `isOK`.
  void round(int boutIndex);
  bool isOK() const;
  // These two tell whether there was anything to show.
  bool showUseBuff();
  bool showPetQianzhi();
  // `last` is for the groups of the bout's last small round. `done` does not run once the play is over or stopped.
  void PlayRound(const InfoRoundData& group, bool last, Action done);
  // Announces a consecutive attack.
  void lianxugongji();

  // Once the bout shows: reads what the next bouts will show besides their fighters' animations and skill effects.
  void readAhead();
  // Once the bout's fighting begins: decodes the bout's skill effects and reads the rest of its fighters' animations,
  // calling `ready` once they are there, then reads those of the next bouts.
  void readForFighting(Action ready);

  // Abandons the bout.
  void stopMovie();
  // The final poses, for a replay that is cut short.
  void showWin(bool leftWins);

  // Empty until the first bout has loaded.
  const Ref<Player>& fighter(int side) const { return fighters_.at(side); }

 private:
  void clearFloaters();
  void loadOK();
  void placeFighter(int side);
  void placePet(int side);
  Ref<InfoNPCData> record(int side) const;
  const Ref<LoadPet3D>& petSheet(int figure);

  NowPKBattleScene* scene_ = nullptr;
  const InfoBattleData* bout_ = nullptr;
  Ref<BattleBgPanel> background_;
  Ref<Sprite> fighterLayer_, shadowLayer_, floatBox_;
  Ref<SkillMove> skillEffects_;
  Ref<PlayerLoad> animations_;
  std::array<Ref<Player>, 2> fighters_;
  std::array<Ref<Pet>, 2> pets_;
  // The pets' sheets and the skill and inner-art icons of the fighters read ahead, kept until their last bout.
  std::vector<Ref<InfoNPCData>> comingFighters_;  // Of this bout and the next, as `fightersRead`.
  std::map<int, Ref<LoadPet3D>> petSheets_;
  Ref<Object> iconsAhead_;
  Ref<BoutPlayer> boutPlayer_;  // Once the bout's fighters are placed.
};
