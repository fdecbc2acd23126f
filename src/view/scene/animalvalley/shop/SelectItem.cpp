/*
 * Draws an owned item with its count and reports its tick box to the callback given to initPanel.
 * The cell keeps just its own tick; the list of picks is kept by the receiver.
 */
#include "view/scene/animalvalley/shop/SelectItem.h"

#include "model/drop/DropRecord.h"
#include "ui/checkBox/PSwfLoaderCheckBox.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/sheet/CBigImages.h"

void SelectItem::initPanel(Ref<CBigImages> sheet, const Value& owned, std::function<void(SelectItem&)> onTick) {
  sheet_ = std::move(sheet);
  data_ = owned;
  onTick_ = std::move(onTick);
  draw();
}

void SelectItem::draw() {
  add<PGrid9BasicPanel>(145, 220, 10, "assets/images/img/img_guid9_5.png", "img_guid9_5");
  add<ItemDropDataBox>(DropRecord(DropRecord::kMatter, data_["sys_matter_id"].toInt(), data_["own_num"].toInt()), 30,
                       15, 5);
  const auto plate = addPicture({22, 110}, sheet_, "img_1");
  addLabel({plate->x(), plate->y() + 4}, data_["own_num"].toString(),
           {.color = 0x530E06, .size = 26, .bold = true, .width = plate->width(), .align = TextAlign::Center});
  box_ =
      add<PSwfLoaderCheckBox>(StatePaths{"assets/images/button/check_big1.png", "assets/images/button/check_big2.png",
                                         "assets/images/button/check_big2.png"},
                              50, 160);
  listen(box_, RCheckBox::CHANGE_EVENT, [this] {
    // The flag is set before the callback runs, because SelectPanel::picked reads it to tell a
    // tick from its removal.
    isAdd = box_->selected();
    if (onTick_) onTick_(*this);
  });
}

void SelectItem::dispose() {
  RSprite::dispose();
  box_ = nullptr;
  // The callback given by SelectPanel captures that panel by bare pointer, so it is let go with
  // the cell.
  onTick_ = nullptr;
  isAdd = false;
}
