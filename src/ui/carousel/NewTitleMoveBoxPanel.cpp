/*
 * Arrows, taps on tiles and new data all lead to setSelectedIndex(), which lays out the tiles,
 * moves the strip and emits TITLE_ITEM_CHANGE once it is in place. A drag only scrolls the strip
 * and leaves the selection alone. moves_ counts the pointer moves since the press, by which a
 * tile's click handler tells a tap from a drag.
 */
#include "ui/carousel/NewTitleMoveBoxPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/scroll/ScrollAxes.h"

namespace {

constexpr double kArrowOutset = 50;
constexpr double kArrowHeight = 65;
constexpr int kPinnedTiles = 2;  // So many at each end leave the strip at that end.
constexpr int kMostMovesOfTap = 10;

}  // namespace

NewTitleMoveBoxPanel::NewTitleMoveBoxPanel(Size viewport, Size tile, double shrink)
    : viewport_(viewport), tile_(tile), shrink_(shrink) {
  strip_ = add<RSprite>(true);
  strip_->setMask(add<Shape>(Rect(0, 0, viewport.width, viewport.height)));
  ScrollAxes::declare(*this, {.across = true});
  const double arrowY = std::floor((viewport.height - kArrowHeight) / 2);
  left_ = addAt<PSwfLoaderButton>({-kArrowOutset, arrowY}, CommonButtons::leftArrow(), [this] { step(-1); });
  right_ =
      addAt<PSwfLoaderButton>({viewport.width + kArrowOutset, arrowY}, CommonButtons::leftArrow(), [this] { step(1); });
  // The right arrow is the left one's picture, mirrored.
  right_->setScaleX(-1);
  listen(strip_, Mouse::kDown, [this] { press(); });
}

void NewTitleMoveBoxPanel::setDataList(const std::vector<TitleLevel>& records, const Ref<BitmapData>& band) {
  strip_->disposeChildren();
  tiles_.clear();
  for (const TitleLevel& record : records) {
    // Read before the tile is added, so it is the tile's own place in the list.
    const int index = static_cast<int>(tiles_.size());
    listen(tiles_.emplace_back(strip_->add<NewTitleMoveItem>(record, band)), Mouse::kClick, [=, this] {
      if (moves_ <= kMostMovesOfTap && index != selected_) setSelectedIndex(index);
    });
  }
  setSelectedIndex(0);
}

void NewTitleMoveBoxPanel::layOut() {
  double x = 0;
  for (const auto& tile : tiles_) {
    const bool isSelected = tile == selectBox();
    const double scale = isSelected ? 1 : shrink_;
    tile->setScale(scale);
    tile->setAlpha(isSelected ? 1 : 0.9);
    // A shrunk tile is centred in height: with tile and viewport 80 high and a shrink of 0.6, it
    // stands at (80 - 48) / 2 = 16.
    tile->setPosition(x, isSelected ? 0 : (viewport_.height - tile_.height * shrink_) / 2);
    tile->select(isSelected);
    // Whole pixels and a gap of one: a tile 250 wide shrunk to 0.5 takes 126.
    x += std::trunc(tile_.width * scale) + 1;
  }
  // Takes off the gap after the last tile. Without tiles that would give -1, hence the floor of 0.
  stripWidth_ = std::max(x - 1, 0.0);
}

void NewTitleMoveBoxPanel::setSelectedIndex(int index) {
  const int count = static_cast<int>(tiles_.size());
  if (count == 0) return;
  selected_ = std::clamp(index, 0, count - 1);
  layOut();
  // A slide still running would pull the strip away from the place chosen below.
  Tween::kill(strip_);
  const bool atStart = selected_ < kPinnedTiles;
  // The start wins in a short list: of three tiles, 0 and 1 count as the start and only 2 as the
  // end.
  const bool atEnd = !atStart && selected_ >= count - kPinnedTiles;
  if (!atEnd) left_->setEnabled(!atStart);
  if (!atStart) right_->setEnabled(!atEnd);
  if (atStart || atEnd) {
    // A strip 1000 wide in a viewport of 600 ends at -400, where its last tile touches the right
    // edge.
    strip_->setX(atStart ? 0 : end());
    return emit(TITLE_ITEM_CHANGE);
  }
  // Brings the tile's middle to the viewport's: a tile at 302, 250 wide, in a viewport of 600
  // gives -(302 - 175) = -127, so it spans 175 to 425.
  tween(strip_, 0.4s, {.x = -std::trunc(selectBox()->x() + (tile_.width - viewport_.width) / 2)},
        {.onComplete = [this] { emit(TITLE_ITEM_CHANGE); }});
}

void NewTitleMoveBoxPanel::step(int direction) {
  // Reads selected_ anew at each call, so the last use below judges the place after the step.
  // Stepping left from 2 to 1, setSelectedIndex() turns the left arrow off as at the start, and
  // that last line turns it on again, because tile 0 is still to come.
  const auto hasNeighbour = [&] { return selected_ + direction >= 0 && selected_ + direction < std::ssize(tiles_); };
  if (hasNeighbour()) {
    setSelectedIndex(selected_ + direction);
    (direction < 0 ? right_ : left_)->setEnabled(true);
  }
  (direction < 0 ? left_ : right_)->setEnabled(hasNeighbour());
}

void NewTitleMoveBoxPanel::press() {
  moves_ = 0;
  const double startX = strip_->x();
  // The grip is the pointer's distance from the strip's origin; keeping it stops the strip from
  // jumping to the pointer.
  const auto follow = [this, grip = Stage::get().pointer().x - startX] {
    ++moves_;
    strip_->setX(Stage::get().pointer().x - grip);
  };
  press_.begin(*this, follow, [=, this] { release(startX); });
}

void NewTitleMoveBoxPanel::release(double startX) {
  // Without a move the strip stays put, and the tile's click decides.
  if (moves_ == 0) return;
  const double x = strip_->x();
  if (x > 0 || x < end()) {
    tween(strip_, 0.5s, {.x = x > 0 ? 0 : end()}, {.ease = Ease::ExpoOut});
  } else {
    tween(strip_, 0.7s, {.x = x + (x < startX ? -tile_.width : tile_.width)}, {.ease = Ease::ExpoOut});
  }
}
