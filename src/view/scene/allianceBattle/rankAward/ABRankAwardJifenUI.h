// The points tab of the battle's ranking: the alliances by place, with their points and the icon of their award,
// whose tip lists what the award holds.
#pragma once

#include <vector>

#include "view/scene/allianceBattle/InfoABPanel.h"
#include "view/scene/allianceBattle/rankAward/ABRankAwardPage.h"

class ABRankAwardJifenUI : public ABRankAwardPage {
 public:
  // The award icons by place, the first place first; a later place has none.
  static constexpr int kAwardIcons[] = {60003021, 60002021, 60001021, 60001020, 60001020, 60001010, 60001010, 60001010};

  static ABRankAwardJifenUI& getInstance() { return singleton<ABRankAwardJifenUI>(); }

  ABRankAwardJifenUI() : ABRankAwardPage("jifen") {}

  // The path of the award icon of the row counted from 0, or empty.
  static std::string awardIcon(int row);
  // The alliances by place, as numbers.
  static std::vector<const InfoABAllEndAward::AllianceAward*> byPlace(const InfoABAllEndAward& award);

 private:
  void addRows(RSprite& list, const InfoABAllEndAward& award) override;
};
