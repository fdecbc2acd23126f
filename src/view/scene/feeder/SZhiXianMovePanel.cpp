/*
 * Feeds the quest carousel: on each holder update the legend and one-key flags pick one of four
 * lists, the cards are rebuilt and the old position is selected again.
 */
#include "view/scene/feeder/SZhiXianMovePanel.h"

#include "ui/base/RFilter.h"
#include "view/scene/feeder/MoveBoxDataManager.h"

namespace feeder {

SZhiXianMovePanel::SZhiXianMovePanel(bool followHolder, bool oneKey)
    : PMoveBoxPanel<MoveBoxItem>(SlidingLayout{.box = MoveBoxItem::kSize, .showNum = 3}), isOneKey(oneKey) {
  autoSelectFirst = false;
  if (followHolder)
    listen(MoveBoxDataManager::getInstance(), MoveBoxDataManager::UPDATE_EVENT, [this] { holderUpdated(); });
}

void SZhiXianMovePanel::setList(const std::optional<QuestList>& quests) {
  if (quests) setData(*quests);
}

void SZhiXianMovePanel::setGrey(bool grey) {
  setMouseEvent(!grey, InputOff::kGreyed);
  if (grey) {
    setFilter(RFilter::COLOR_MATRIX_BW);
  } else {
    setFilters({});
  }
}

void SZhiXianMovePanel::holderUpdated() {
  // Read before `setList` replaces the cards; with nothing selected it falls back to 0.
  const int position = curBox() ? curBox()->index : 0;
  autoSelectFirst = false;
  const MoveBoxData& data = MoveBoxDataManager::getInstance().moveBoxData();
  if (isLegend) {
    setList(isOneKey ? data.oneKeyLegend : data.legendList);
  } else {
    setList(isOneKey ? data.oneKeyNormal : data.normalList);
  }
  // Runs even when the list was null and the cards stayed as they were.
  setIndex(position);
  emit(EVENT_BOX_CHANGE);
}

}  // namespace feeder
