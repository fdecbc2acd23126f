// The pagoda's floor panel: the floor's guardians, the beaten ones stamped, the stats and skills of the chosen one, the
// floor's rewards and the start of the next fight, or the purchase of a life when none is left. Start works only once
// the floor's answer shows it to be the next floor to fight, since the fight request names no floor.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/scene/pagoda/InfoTowerFloor.h"

class CBigImages;
class ItemSkillIDBox;
class PAlertPanel;
class PBmpButton;
class PSwfBitmap;
class TowerPanelBarButton;

class TowerPanel : public RSprite {
 public:
  static constexpr char SERVICE_LEVEL[] = "TowerService.getLevelInfo";
  static constexpr char SERVICE_CHALLENGE[] = "TowerService.challenge";
  static constexpr char kKind[] = "TowerPanel";
  static constexpr double kRowPitch = 133;

  // `onClose` runs only when the player closes the panel with its close button.
  static void open(Arg<CBigImages> sheet, Ref<InfoTowerFloor> record, Action onClose = {});

  explicit TowerPanel(bool isMouseEvent = true);

  void initPanel(Arg<CBigImages> sheet, Ref<InfoTowerFloor> record, Action onClose = {});
  void updateData(const std::string& command, const Value& content);
  void dispose() override;

  // Which rows (0 at the top, the last fighter) are beaten, for a floor, the passed floor and the beaten fighters of
  // the next one; and the row to select first.
  static std::vector<bool> beatenRows(int floor, int passed, int order, int rows);
  static int firstRow(const std::vector<bool>& beaten);

 private:
  void build();
  void applyFloor(const Value& content);
  void selectRow(int row);
  void start();

  Ref<CBigImages> sheet_;
  Ref<InfoTowerFloor> record_;
  Action onClose_;
  int level_ = 0;
  Value dataInfo_;
  Weak<PAlertPanel> dialog_;
  std::vector<Ref<TowerPanelBarButton>> rows_;
  Ref<RSprite> rowHolder_;
  std::vector<Ref<ItemSkillIDBox>> skills_;
  std::vector<Ref<PSwfBitmap>> arrows_;
  std::vector<Ref<TextField>> values_;
  Ref<Bitmap> pointer_;
  Ref<PBmpButton> startButton_;
};
