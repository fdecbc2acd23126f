/*
 * Builds the sign-in state from the server's answer and tracks the chests along the points bar.
 * dealGroups stands apart from that state: it only works out which prize group lies under each
 * card.
 */
#include "model/sign/InfoNewSignShow.h"

InfoNewSignShow::InfoNewSignShow(const Value& content) : sale_1(content["sale"][0]), sale_2(content["sale"][1]) {
  const Value& info = content["info"];
  draw_point = info["draw_point"].toInt();
  draw_times = info["draw_times"].toInt();
  draw_type = info["draw_type"].toInt();
  for (const Value& group : info["draw_drop"]) draw_drop.emplace_back(group);
  // Must be filled before the chests, which are built with these thresholds.
  for (const Value& threshold : info["color"]) color.push_back(threshold.toInt());
  for (const Value& entry : info["box_drop"]) box_drop.emplace_back(entry, color);
}

InfoSignBox* InfoNewSignShow::getNextAwardBox() {
  // Goes by list order; a chest whose points are exactly reached is passed over.
  for (InfoSignBox& box : box_drop)
    if (box.can_point > draw_point) return &box;
  return nullptr;
}

void InfoNewSignShow::openAwardBox(int id) {
  for (InfoSignBox& box : box_drop)
    if (box.drop_id == id) box.can_get = InfoSignBox::kClaimable;
}

void InfoNewSignShow::reInitDropBoxList() {
  for (InfoSignBox& box : box_drop) box.can_get = InfoSignBox::kClosed;
}

std::vector<int> dealGroups(int tapped, int group) {
  std::vector<int> groups(3);
  int other = 0;
  for (int card = 0; card < 3; ++card) {
    if (card == tapped) {
      groups[card] = group;
      continue;
    }
    // Leaves out the tapped card's group: card 0 tapped with group 1 gives 1, 0, 2.
    if (other == group) ++other;
    groups[card] = other++;
  }
  return groups;
}
