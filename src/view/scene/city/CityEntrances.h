// What lies behind the door of each building, and which points of the tutorial lead there.
#pragma once

#include <optional>
#include <vector>

#include "view/guide/InfoGuideSingleData.h"

namespace CityEntrances {

// Marks the building's guide points done and opens its feature. Other ids do nothing.
void enter(int buildType);

std::vector<int> guidePointsOf(int buildType);
// Where the tutorial's arrow ends at the point, in the city's picture; nothing for a point that no building shows.
std::optional<Point> arrowOf(int pointID);
// One record for each of the points, all with the same arrow, and the same face where the object is larger than what
// they point at.
std::vector<InfoGuideSingleData> guideTargets(DisplayObject& object, const std::vector<int>& points, Point arrow,
                                              GuideDirection direction, Rect face = {});
// Offers the tutorial all the doors of the home city, for as long as `buildings` lasts.
void registerGuideTargets(DisplayObject& buildings);

}  // namespace CityEntrances
