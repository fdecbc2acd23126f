// The card-flip sign-in: points and flips left, the current deal's three prize groups, the bar's thresholds and its
// chests, and the two offers.
#pragma once

#include <vector>

#include "model/sign/InfoSignBox.h"
#include "model/sign/InfoSignSale.h"

struct InfoNewSignShow {
  static constexpr char EVENT_UPDATE[] = "event_update";

  InfoNewSignShow() = default;
  explicit InfoNewSignShow(const Value& content);

  // The first chest that needs more points than there are; none past the last.
  InfoSignBox* getNextAwardBox();
  void openAwardBox(int id);
  void reInitDropBoxList();
  // The last threshold, the big gift's; 0 without one.
  int lastThreshold() const { return color.size() < 3 ? 0 : color[2]; }

  InfoSignSale sale_1, sale_2;
  int draw_point = 0;
  int draw_times = 0;
  int draw_type = 0;
  std::vector<DropList> draw_drop;
  std::vector<int> color;
  std::vector<InfoSignBox> box_drop;
};

// The groups of a flip laid under the cards: `group` under the tapped card, the two others in ascending order under
// the two other cards in ascending order. Gives the group index of each card.
std::vector<int> dealGroups(int tapped, int group);
