/*
 * Reads one chest and finds its stretch of the bar.
 */
#include "model/sign/InfoSignBox.h"

InfoSignBox::InfoSignBox(const Value& entry, const std::vector<int>& thresholds)
    : drop(entry["drop"]),
      can_get(entry["can_get"].toInt()),
      can_point(entry["can_point"].toInt()),
      box_name(entry["box_name"].toString()),
      box_color(entry["box_color"].toInt()),
      drop_id(entry["drop_id"].toInt()) {
  // The first threshold above can_point decides: with 10, 20, 30 and 10 points, boxType is 2, as
  // equality moves on.
  for (int index = 0; index < int(thresholds.size()); ++index) {
    if (thresholds[index] > can_point) {
      boxType = index + 1;
      break;
    }
  }
}
