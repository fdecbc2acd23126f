// The hourly spending ranking: its tiers, the time left in the hour, the player's ranks in the last and this hour,
// and the claim of the hour that the answer names. The window closes when the hour ends.
#pragma once

#include "view/ui/fwqWarRank/RankWindow.h"

class PBmpButton;
class PCountdown;
struct InfoZhengdian;

class ZhengdianAlert : public RankWindow {
 public:
  static constexpr char kRequest[] = "ServerGoldCostService.inHourRank";
  static inline Ref<InfoZhengdian> infoPanel;  // The last hourly answer.

  ZhengdianAlert();

 protected:
  void fill(const Value& content, PScrollContainer& rows) override;

 private:
  Ref<PCountdown> countDown_;
  Ref<PBmpButton> claim_;
};
