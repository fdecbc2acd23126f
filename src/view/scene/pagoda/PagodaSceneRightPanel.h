// The pagoda's buttons beside the tower: the hero list or the grab log by mode, the store, the own floor, the sweep
// and ten floors up or down.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class CMovieBigImagesTexiao;
class PBmpButton;
class RButton;

class PagodaSceneRightPanel : public RSprite {
 public:
  static constexpr char kFloorsMode[] = "PVE";
  static constexpr char kRoomsMode[] = "PVP";
  static constexpr char SERVICE_GRAB_LOG[] = "TowerService.getGrapReport";
  static constexpr int kLeastSweep = 5;
  static constexpr int kMoveFloors = 10;

  explicit PagodaSceneRightPanel(bool isMouseEvent = false);

  // The buttons go into `container`, disabled until the first list.
  void initPanel(Arg<CBigImages> sheet, RSprite& container);
  void isClickBtn(bool on);
  void changeBtnStatus(const std::string& mode, int floor, const Value& answer = {});
  // Lights the grab log's button while the log has an entry.
  void checkWarLogBtnStatus();
  void dispose() override;

  int myPosIndex = 0;
  int whup = 0;

  // Whether the sweep is offered for these two floors.
  static bool offersSweep(int whupLevel, int passedLevel) {
    return whupLevel >= kLeastSweep && passedLevel < whupLevel;
  }

 private:
  void showSteps();
  void goToOwnFloor();

  Ref<CBigImages> sheet_;
  Ref<PBmpButton> heroTop_;
  Ref<PBmpButton> warLog_;
  Ref<CMovieBigImagesTexiao> warLogLight_;
  Ref<PBmpButton> store_;
  Ref<PBmpButton> own_;
  Ref<PBmpButton> sweep_;
  Ref<PBmpButton> up_;
  Ref<PBmpButton> down_;
  bool buttonsOn_ = false;
  Ref<TextField> progress_;
};
