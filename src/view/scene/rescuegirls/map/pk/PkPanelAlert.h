// The stage battle panel over the rescue map: one of the player's fighters, chosen from a row, against the stage's
// defender, the action experience a fight costs, and the fight button that hands the report to the battle replay.
#pragma once

#include <map>
#include <vector>

#include "platform/data/Value.h"
#include "view/scene/rescuegirls/common/BasicPanelAlert.h"

class CBigImages;
template <class Box>
class PMoveBoxPanel;

namespace rescuegirls {

class SelectNpcBox;
class VoXiake;
class XiakeInfoExt;

class PkPanelAlert : public BasicPanelAlert {
 public:
  static constexpr char GIRLSERVICE_DOPK[] = "GirlService.doPk";
  static constexpr char kBattleType[] = "RescueGrils";

  // The sheet that the panel was given; its row's cells draw from it.
  static inline Ref<CBigImages> BigImages;

  PkPanelAlert(const Value& stage, Arg<CBigImages> bigImages, Action onClose);
  void build() override;
  void dispose() override;

  // Most health first; at equal health, the higher position first.
  static void sortFighters(std::vector<Ref<VoXiake>>& fighters);
  int chosenPos() const { return chosen_; }

 private:
  void bindStage();
  void showFighter(int pos);
  void fight();

  Value stage_;
  Action onClose_;
  std::vector<Ref<VoXiake>> fighters_;
  std::map<int, Ref<VoXiake>> byPos_;
  int chosen_ = 1;
  Ref<XiakeInfoExt> left_;
  Ref<XiakeInfoExt> right_;
  Ref<PMoveBoxPanel<SelectNpcBox>> row_;
  Ref<RSprite> fightGroup_;
};

}  // namespace rescuegirls
