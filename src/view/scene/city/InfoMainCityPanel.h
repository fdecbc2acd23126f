// The city file: where each building of the home city stands in the ground picture.
#pragma once

#include <vector>

#include "platform/base/Geometry.h"

class Value;

// All points are pixels of the ground picture.
struct InfoMainCityBuild {
  explicit InfoMainCityBuild(const Value& record);

  // By the even-odd rule.
  bool contains(Point point) const;
  // The box about its outline; empty for a building without one.
  Rect bounds() const;

  int type = 0;  // A MainCityBuildType.
  std::vector<Point> pointList;
  Point namePoint;  // The top left of the name label.
  Point tipsPoint;  // The anchor of the badge.
  Point centerPoint;
};

struct InfoMainCityPanel {
  explicit InfoMainCityPanel(const Value& records);

  // Read once a run; without buildings when the file is missing or damaged.
  static const InfoMainCityPanel& get();

  // Null for a building that the file lacks.
  const InfoMainCityBuild* getInfo(int type) const;

  std::vector<InfoMainCityBuild> dataList;
};
