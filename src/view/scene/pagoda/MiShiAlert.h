// The dialog of a secret room: its holder with the time left of the holder's hour and the award earned in it, and the
// take button, or for the player's own room the give-up button.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/pagoda/InfoTowerFloor.h"

class CBmpNumLoad;
class PAlertPanel;

class MiShiAlert : public RSprite {
 public:
  static constexpr char SERVICE_TAKE[] = "TowerService.goGrap";
  static constexpr char SERVICE_GIVE_UP[] = "TowerService.giveUpTower";
  static constexpr char kKind[] = "pagoda_pvp_alert";

  static void open(Ref<InfoTowerFloor> record);

  explicit MiShiAlert(Ref<InfoTowerFloor> record);

  int secondsLeft() const { return secondsLeft_; }
  void dispose() override;

 private:
  void build();
  void showRecord();
  void tick();
  void take();
  void giveUp();

  Ref<InfoTowerFloor> record_;
  Weak<PAlertPanel> dialog_;
  int secondsLeft_ = 0;
  int hourlyAward_ = 0;
  Ref<TextField> roomText_;
  Ref<TextField> quarterText_;
  Ref<RSprite> holderBox_;
  Ref<Bitmap> none_;
  Ref<TextField> clock_;
  Ref<TextField> award_;
  Ref<RSprite> takeButton_;
  Ref<RSprite> giveUpButton_;
  UniqueHandle interval_;
};
