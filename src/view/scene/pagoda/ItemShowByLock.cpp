#include "view/scene/pagoda/ItemShowByLock.h"

#include "platform/display/Shape.h"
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
  add<ItemDropDataBox>(drop, 0, 0, bigType, showBg, openTips);
  if (!locked) return;
  add<Shape>(kShade, 0x000000, 0.5)->setMouseEnabled(false);
  addChild(sheet->getBitmap("lock"), kLockAt);
}
