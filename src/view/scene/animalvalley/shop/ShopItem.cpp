/*
 * Draws one row of the store from its record and hands the row itself to the callback when the
 * exchange button is tapped, so ShopPanel can read the good from data(). The sheet must be loaded
 * first, as the layout is measured from its picture.
 */
#include "view/scene/animalvalley/shop/ShopItem.h"

#include "core/Lan.h"
#include "model/drop/DropRecord.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/animalvalley/shop/ShopPanel.h"

namespace {

constexpr uint32_t kFirstGrade = 41314, kSecondGrade = 41315;
constexpr LabelStyle kText{.color = 0xB90000, .size = 24, .bold = true};

// The name starts at 20, so it ends by 144 and leaves 6 before the count.
constexpr double kGradeRoom = 124;  // From the grade name to the count at 150.

}  // namespace

void ShopItem::initPanel(Ref<CBigImages> sheet, const Value& good, std::function<void(ShopItem&)> onExchange) {
  sheet_ = std::move(sheet);
  data_ = good;
  onExchange_ = std::move(onExchange);
  draw();
}

void ShopItem::draw() {
  add<PGrid9BasicPanel>(630, 115, 30, "assets/images/img/flower_9Air.png", "flower_9Air");
  const auto picture = addPicture({}, sheet_, "img");
  // Centres the picture in the row's width of 630: one 100 wide stands at 265, and the icon and
  // number follow from its right edge.
  picture->setPosition(std::floor((630 - picture->width()) / 2), 10);
  addImage({picture->x() + picture->width() + 20, 30}, "assets/images/img/icon_shoudan.png");
  addLabel({picture->x() + picture->width() + 60, 45}, data_["goods"][0]["num"].toString(), kText);
  const Value& price = data_["need_matter"];
  addLabel({150, 45}, price["num"].toString(), kText);
  // A price in favourite items names a grade, not a single item, so it gets a text where other
  // prices get an icon.
  if (price["type"].toString() == ShopPanel::kFavourite) {
    // Set smaller where it is long, to end clear of the count after it, which covered "Common gifts".
    LabelStyle grade = kText;
    grade.width = kGradeRoom;
    addLabel({20, 45}, Lan::t(price["id"].toInt() == 1 ? kFirstGrade : kSecondGrade), grade);
  } else {
    add<ItemDropDataBox>(DropRecord(price), 50, 12, 5);
  }
  const auto button = addAt<PBmpButton>({510, 35}, sheet_, "exchangeBtn_", [this] {
    if (onExchange_) onExchange_(*this);
  });
  button->moveClickNum = 20;
  // Zero marks a good already exchanged, the same test that ShopPanel::exchangedCount makes.
  button->setEnabled(data_["have_to_buy"].toInt() != 0);
}
