// The contribution tab of the battle's ranking: the members of the player's alliance by place, with their
// contribution and the honour each gained.
#pragma once

#include <vector>

#include "view/scene/allianceBattle/InfoABPanel.h"
#include "view/scene/allianceBattle/rankAward/ABRankAwardPage.h"

class ABRankAwardGongxianUI : public ABRankAwardPage {
 public:
  static ABRankAwardGongxianUI& getInstance() { return singleton<ABRankAwardGongxianUI>(); }

  ABRankAwardGongxianUI() : ABRankAwardPage("gongxian") {}

  // The members by place, as numbers.
  static std::vector<const InfoABAllEndAward::Member*> byPlace(const InfoABAllEndAward& award);

 private:
  void addRows(RSprite& list, const InfoABAllEndAward& award) override;
};
