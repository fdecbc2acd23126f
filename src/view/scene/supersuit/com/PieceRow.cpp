/*
 * Fills a chooser's row in steps: addBackground() goes first, and its result tells the caller
 * whether the piece's own content is still to be added.
 */
#include "view/scene/supersuit/com/PieceRow.h"

#include <string>

#include "platform/display/Bitmap.h"
#include "ui/base/RSprite.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr double kEmptyAlpha = 0.6;
constexpr double kLevelGap = 4;

}  // namespace

namespace PieceRow {

bool addBackground(RSprite& row, Ref<BitmapData> background, const Ref<CBigImages>& sheet, bool hasRecord) {
  const auto back = row.add<Bitmap>(std::move(background));
  if (hasRecord) return true;
  // Only the background is dimmed; the caption is added to the row itself and keeps its full
  // strength.
  back->setAlpha(kEmptyAlpha);
  row.addPicture({}, sheet, "暂无")->centerOn({back->width() / 2, back->height() / 2});
  return false;
}

void addLevelNeed(RSprite& row, Point at, const Ref<CBigImages>& sheet, int level) {
  const auto lv = row.addPicture(at, sheet, "lv");
  row.addLabel(at + Point(lv->width() + kLevelGap, 0), std::to_string(level), {.color = 0xE60000, .size = 24});
}

}  // namespace PieceRow
