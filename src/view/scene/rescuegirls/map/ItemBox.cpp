#include "view/scene/rescuegirls/map/ItemBox.h"

#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "ui/sheet/CBigImages.h"

namespace rescuegirls {
namespace {

constexpr double kPortraitAbove = 30;

}  // namespace

ItemBox::ItemBox(Arg<CBigImages> sheet, int chapter, std::function<void(ItemBox&)> onTap)
    : RSprite(true), id_(chapter), sheet_(sheet.get()) {
  box_ = add<RSprite>(true);
  if (isHigh(chapter)) {
    portrait_ = addPicture({}, sheet, concat("map/地图头像切", chapter / 3));
    portrait_->setPosition(-portrait_->width() / 2, -kPortraitAbove - portrait_->height());
    portrait_->setVisible(false);
  }
  on(Mouse::kClick, [this, onTap = std::move(onTap)] {
    if (!row_.isNull() && onTap) onTap(*this);
  });
  setMouseEvent(false);
}

void ItemBox::setAwardGeted(bool taken) {
  awardGeted_ = taken;
  box_->disposeChildren();
  const char* kind = isHigh(id_) ? "map/宝箱高级" : "map/宝箱普通";
  const auto picture = box_->addPicture({}, sheet_, concat(kind, taken ? 2 : 1));
  picture->setPosition(-picture->width() / 2, -picture->height() / 2);
}

void ItemBox::update(const Value& row, int currentChapter, bool awardTaken) {
  row_ = row;
  isPassed_ = row["is_pass"].toInt() > 0;
  setAwardGeted(currentChapter == id_ + 1 ? awardTaken : isPassed_);
  box_->setVisible(currentChapter >= id_);
  if (portrait_) portrait_->setVisible(!row.isNull());
  // The map ignores a box ahead of the player, its portrait too, so such a box takes no tap: a press on it drags the
  // map beneath. It is not greyed: the portrait only shows who waits there.
  setMouseEvent(!row.isNull() && currentChapter >= id_, InputOff::kShowOnly);
}

bool ItemBox::boxShown() const { return box_->visible() && box_->numChildren() > 0; }

}  // namespace rescuegirls
