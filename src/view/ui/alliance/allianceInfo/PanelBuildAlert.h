// The donation: three levels (silver, then two of gold), each with its count left today, its price and what it gives
// the alliance and the donor; and the button to the donation ranking.
#pragma once

#include <array>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBmpNumLoad;

class PanelBuildAlert : public RSprite {
 public:
  static constexpr char SERVER_ALLIANCE_UPBUILD[] = "AllianceService.upBuild";
  static constexpr char SERVER_ALLIANCE_BUILDRANK[] = "AllianceService.buildRank";

  explicit PanelBuildAlert(const Value& content);
  void dispose() override;

 private:
  struct Level {
    int limit = 0;
    int cost = 0;
    int award_contribute = 0;
    int award_silver = 0;
  };

  void donate(int level);
  void send(int level);
  void donated(int level, const Level& chosen);
  void showFigures();

  bool hasAlliance_ = false;
  int64_t silver_ = 0;
  int64_t contribute_ = 0;
  std::array<Level, 4> levels_;  // By donation level; 0 is unused.
  std::array<Ref<CBmpNumLoad>, 4> counts_;
  Ref<TextField> silverText_;
  Ref<TextField> contributeText_;
};
