// The pagoda: a tower of floors in two modes that share one view. In floors mode the player climbs, beating each
// floor's guardians with at most three lives, sweeps up to a floor, and spends the two tokens won in the store; in
// secret-room mode the floors are rooms that players take from each other by fighting, holding each for an award.
// The scene owns the sheet, the tower, the side panels and the mode button, and routes taps on floors to the floor
// panel or the room dialog.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"
#include "view/scene/pagoda/InfoTowerFloor.h"

class BasicTips;
class BtnMishi;
class CBigImages;
class PagodaSceneRightPanel;
class PSwfBitmap;
class Tower;
struct InfoSystemJump;

namespace pagoda {
class LeftPanel;
}  // namespace pagoda

class PagodaScene : public BasicScene {
 public:
  static constexpr char SERVICE_INFO[] = "TowerService.getInfo";
  static constexpr char SERVICE_ROOMS[] = "TowerService.getGrapInfo";
  static constexpr int kFloors = 0, kRooms = 1;
  static constexpr int kMostLives = 3;

  static PagodaScene& getInstance() { return singleton<PagodaScene>(); }

  // 1 once the first floors answer since the login has loaded the two tokens; a log-out sets it back to 0.
  static inline int pagodaScene = 0;

  PagodaScene();
  ~PagodaScene() override;

  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  // Asks for the list of a mode; a failure puts the mode button back.
  void onBtnChange(bool isPve);
  // The tooltips of the two tokens.
  static Ref<BasicTips> addTipsPrestige();
  static Ref<BasicTips> addTipsScore();

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  // The passed floor of the last floors answer, 0 before one.
  int passedLevel() const { return data["user_tower"]["passed_tower_level"].toInt(); }
  void setLastLeft(int lives) { lastLeft = std::min(lives, kMostLives); }

  int towerType = kFloors;
  Value data;  // The last floors answer as it came.
  int tower_record = 0;
  int initFloorID = 1;
  Value openPanleData;  // The floor panel's record brought back from a fight.
  int lastLeft = -1;
  bool isWin = false;

  Ref<pagoda::LeftPanel> leftPanel;
  Ref<PagodaSceneRightPanel> pageBtn;
  Ref<Tower> tower;

 private:
  void onShow(const Value& data) override;
  void build();
  void applyFloors(const Value& content);
  void applyRooms(const Value& content);
  void listFailed(bool askedFloors);
  void onFloorTapped(Event& event);
  void openFloorPanel(const Ref<InfoTowerFloor>& record, bool runBackOnClose);
  void leave();
  void showHelp();

  Ref<CBigImages> sheet_;
  Ref<InfoSystemJump> jump_;
  Ref<RSprite> container_;
  Ref<Bitmap> roomFrame_;
  Ref<BtnMishi> modeButton_;
  TowerList floors_;
  TowerList rooms_;
};
