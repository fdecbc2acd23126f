/*
 * Builds a row for each city; on an update it places every row and hands it the record, from which
 * a row of another city takes just the scale.
 */
#include "view/scene/allianceBattle/cityInteriorShow/CityInteriorInfo.h"

#include "view/scene/allianceBattle/InfoABPanel.h"
#include "view/scene/allianceBattle/cityInteriorShow/CityInteriorName.h"

CityInteriorInfo::CityInteriorInfo(Ref<CBigImages> sheet) : RSprite(true) {
  for (int id = 1; id <= InfoABPanel::kCities; ++id) {
    rows_.push_back(addAt<CityInteriorName>({0, 100.0 * (id - 1)}, id, sheet));
  }
}

void CityInteriorInfo::update(const InfoABCity& city, const InfoABPanel& info, int myCityId) {
  int k = 0;
  for (const auto& row : rows_) {
    const bool mine = row->id == myCityId;
    // With city 3 as the player's, rows 1, 2, 4 and 5 stand at 100, 180, 260 and 340.
    row->setY(mine ? 0 : kOtherTop + kOtherGap * k++);
    row->update(city, info, mine ? 1 : kOtherScale);
  }
}
