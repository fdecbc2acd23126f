/*
 * Fills a pet's row from its record and its table entry, and ties a tip to the head that dispose
 * has to untie.
 */
#include "view/scene/rescuegirls/drunkery/ItemPet.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/tb/pet/PetTb.h"
#include "platform/data/Strings.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/tips/TipsManager.h"
#include "view/scene/rescuegirls/common/PetTips.h"

namespace rescuegirls {
namespace {

constexpr double kHeadSide = 65, kHeadInset = 12;
// The head covers 12 to 77 both ways, so the badge overlaps its lower right corner.
constexpr Point kBadge{62, 58};

}  // namespace

void ItemPet::update(const Ref<VoPetInfo>& record) {
  data_ = record;
  if (!record) return;
  icon_->addImage({}, "assets/images/img/icon_item_bg_type_5.png");
  // Without a table entry there is no head, tip or badge, but the row still gets its name and is
  // finished.
  if (record->Tb) {
    head_ = icon_->addAt<CSpriteImageCache>({kHeadInset, kHeadInset}, record->Tb->headURL(),
                                            [](CSpriteImageCache& head) { head.setSize(kHeadSide, kHeadSide); });
    head_->setMouseEvent(true);
    head_->setMouseChildren(false, InputOff::kShowOnly);
    // The tip holds its own reference to the record, so it does not depend on data_.
    TipsManager::getInstance().binding(head_, [record] { return PetTips::open(record); });
    icon_->addImage(kBadge, "assets/images/img/petAttr/bg.png");
    icon_->addImage(kBadge, concat("assets/images/img/petAttr/attr_", record->Tb->pet_resource, ".png"));
  }
  addLabel({kTextX, 40},
           concat("<b>", RTools::plainInColor(record->pet_name, RTools::getHTMLColor(record->pet_color)), "</b>"),
           {.size = 24, .width = kNameWidth});
  finish(record->upPos);
}

void ItemPet::dispose() {
  // The binding is looked up by the head, so it must go before the reference is dropped.
  if (head_) TipsManager::getInstance().delBinding(head_);
  head_ = nullptr;
  data_ = nullptr;
  AdjustRow::dispose();
}

}  // namespace rescuegirls
