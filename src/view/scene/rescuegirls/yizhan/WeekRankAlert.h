// Last week's ranking of the loyalty halls, with the button that claims the reward the server holds for the player.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;
class PSwfLoaderButton;

namespace rescuegirls {

class WeekRankAlert : public RSprite {
 public:
  static constexpr char GIRLSERVICE_GETSTAGEAWARD[] = "GirlService.getStageAward";
  static constexpr Size kSize{920, 545};

  // Queues the dialog for the hall's answer. Answers the dialog.
  static Ref<PAlertPanel> open(const Value& value);

  explicit WeekRankAlert(const Value& value);
  bool claimEnabled() const;

 private:
  void claim();

  Value value_;
  Ref<PSwfLoaderButton> claim_;
};

}  // namespace rescuegirls
