// The right of the training tab: the six stats, and a tab for each kind of training.
#pragma once

#include <array>

#include "view/ui/dizi/train/ITrainTab.h"

class RTabListPanel;

class DiziTrainRtPanel : public RSprite {
 public:
  static constexpr char SERVICE_LIANGONG_GET_SCHEDULE[] = "LianGongService.getScheduleInfo";
  static constexpr char SERVICE_LIANGONG_GET_GOLD[] = "LianGongService.getScheduleGold";
  static constexpr char SERVICE_LIANGONG_INSERT_SCHEDULE[] = "LianGongService.insertSchedule";
  static constexpr char SERVICE_LIANGONG_GET_REFINE_MAX[] = "LianGongService.getRefineMax";
  static constexpr char SERVICE_LIANGONG_GROW_RATE[] = "LianGongService.refineGrowRate";
  static constexpr char XINFASERVICE_GETMAXCOUNT[] = "XinfaService.getMaxCount";
  static constexpr char XINFASERVICE_UPGRADEXINJING[] = "XinfaService.upgradeXinjing";

  // `jumpWord` names the training to begin with; any other word means the level.
  explicit DiziTrainRtPanel(const std::string& jumpWord);

 private:
  void showStats();
  void showTab(size_t index);

  Ref<InfoDiziNpc> disciple_;
  std::vector<Ref<TextField>> stats_;
  Ref<RTabListPanel> tabs_;
  std::array<Ref<ITrainTab>, 3> pages_;  // Each is made when it is first shown.
  size_t current_ = 0;
};
