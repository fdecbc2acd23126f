// The list of the five cities beside a city's inside: the player's own city first and full size, the others smaller
// below it in their order.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class CBigImages;
class CityInteriorName;
class InfoABPanel;
struct InfoABCity;

class CityInteriorInfo : public RSprite {
 public:
  static constexpr double kOtherTop = 100, kOtherGap = 80, kOtherScale = 0.8;

  explicit CityInteriorInfo(Ref<CBigImages> sheet);

  // Places the rows for the player's city, and redraws the row of this city.
  void update(const InfoABCity& city, const InfoABPanel& info, int myCityId);
  const std::vector<Ref<CityInteriorName>>& rows() const { return rows_; }

 private:
  std::vector<Ref<CityInteriorName>> rows_;
};
