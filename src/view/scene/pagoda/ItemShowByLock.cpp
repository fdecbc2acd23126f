#include "view/scene/pagoda/ItemShowByLock.h"

#include "platform/display/Shape.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr Rect kShade{15, 10, 90, 90};
constexpr Point kLockAt{10, 7};

}  // namespace

ItemShowByLock::ItemShowByLock(const DropRecord& drop, double x, double y, int bigType, bool showBg, bool openTips,
                               bool locked, Arg<CBigImages> sheet)
    : RSprite(true) {
  setPosition(x, y);
  // The lot's count stands in the icon's corner, so that the price is known to buy five keys, not one.
  const auto box = add<ItemDropDataBox>(drop, 0, 0, bigType, showBg, openTips);
  box->showAmount(drop.num);
  if (!locked) return;
  add<Shape>(kShade, 0x000000, 0.5)->setMouseEnabled(false);
  addChild(sheet->getBitmap("lock"), kLockAt);
  // Over the shade, still to be read; the box stands at this icon's origin, so the count keeps its corner.
  if (const auto& count = box->ownNumText(); count && count->visible()) addChild(count);
}
