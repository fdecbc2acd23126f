#include "view/scene/rescuegirls/map/ItemHill.h"

#include <algorithm>

#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/base/RFilter.h"
#include "ui/scroll/CardPress.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/rescuegirls/map/HillStarList.h"

namespace rescuegirls {
namespace {

constexpr double kNameInset = 20, kWideNameInset = 50, kStarsBelowTop = 10, kStarsGap = 4;

}  // namespace

ItemHill::ItemHill(Arg<CBigImages> sheet, int chapter, std::function<void(int)> onTap)
    : RSprite(true), chapter_(chapter) {
  hill_ = addPicture({}, sheet, concat("map/", chapter, "_1"));
  const auto name = addPicture({}, sheet, concat("map/城市名", chapter));
  const double inset = chapter == 2 || chapter == 14 ? kWideNameInset : kNameInset;
  name->setPosition(hill_->width() - inset - name->width(), 0);
  const double starsAt = name->x() + name->width() + kStarsGap;
  addAt<HillStarList>({starsAt, kStarsBelowTop}, (chapter + 2) / 3);
  drawnWidth_ = std::max(hill_->width(), starsAt + HillStarList::kStarWidth);
  const Point middle{hill_->width() / 2, hill_->height() / 2};
  lock_ = addPicture({}, sheet, "map/锁");
  lock_->centerOn(middle);
  passed_ = addPicture({}, sheet, "map/已通关");
  passed_->centerOn(middle);
  lock_->setVisible(false);
  passed_->setVisible(false);
  setMouseChildren(false, InputOff::kShowOnly);
  bindCardPress(
      *this,
      [this](bool pressed) {
        if (pressed && state_ == State::Current) return hill_->setFilter(RFilter::BORDER_YELLOW);
        hill_->clearFilters();
      },
      [this, onTap = std::move(onTap)] {
        if (state_ == State::Current && onTap) onTap(chapter_);
      },
      Axis::horizontal());
  // Until its record comes, and for good in a world that holds none, there is nothing to tap on.
  setMouseEnabled(false, InputOff::kEmpty);
}

ItemHill::State ItemHill::stateOf(const Value& row, int chapter, int currentChapter) {
  if (row.isNull()) return State::NoRow;
  if (row["is_pass"].toInt() > 0) return State::Passed;
  return chapter == currentChapter ? State::Current : State::Locked;
}

void ItemHill::update(const Value& row, int currentChapter) {
  row_ = row;
  state_ = stateOf(row, chapter_, currentChapter);
  lock_->setVisible(state_ == State::Locked);
  passed_->setVisible(state_ == State::Passed);
  // A passed or locked hill does nothing when tapped, so it takes no tap: a press on it drags the map beneath. It is
  // not greyed: its stamp or its lock says why.
  setMouseEnabled(state_ == State::Current, InputOff::kShowOnly);
}

Size ItemHill::pictureSize() const { return {hill_->width(), hill_->height()}; }

double ItemHill::drawnWidth() const { return drawnWidth_; }

}  // namespace rescuegirls
