/*
 * Draws one slot with an icon box that suits its kind, and reports its selection through kSelect.
 * The constructor fixes the kind of icon, and update() finds it again by casting icon_. Selecting
 * with dispatch emits the event that DiziPlugInPanel answers by deselecting the former box and
 * opening the list.
 */
#include "view/ui/dizi/role/MsgLeftItem.h"

#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/icon/ItemSkillTbBox.h"
#include "ui/icon/ItemXinfaTbBox.h"
#include "view/ui/dizi/DiziLook.h"
#include "view/ui/dizi/role/SlotIcons.h"

namespace {

constexpr Point kIconAt{4, 4};
constexpr int kQualityFrameSize = 0;

std::string emptyLookOf(const DiziSlot& slot) {
  if (slot.kind == SlotKind::Xinfa) return "role/icon_4";
  // The second accessory slot gives "role/icon_3_2"; other gear is told apart by type alone.
  return slot.type == MatterTb::kAccessory ? concat("role/icon_3_", slot.position) : concat("role/icon_", slot.type);
}

}  // namespace

MsgLeftItem::MsgLeftItem(const DiziSlot& slot) : RSprite(true), slot_(slot) {
  if (slot.kind == SlotKind::Skill) {
    icon_ = add<ItemSkillTbBox>(nullptr, 0, 0, kQualityFrameSize);
  } else {
    addPicture({}, diziSheet(), "role/bg_icon");
    if (slot.kind == SlotKind::Gear) {
      icon_ = addAt<ItemMatterTbBox>(kIconAt);
    } else {
      icon_ = addAt<ItemXinfaTbBox>(kIconAt);
    }
    emptyLook_ = addPicture({}, diziSheet(), emptyLookOf(slot));
    emptyLook_->centerOn({kSide / 2, kSide / 2});
  }
  graphics().fillRect({0, 0, kSide, kSide}, 0, 0);
  setMouseChildren(false, InputOff::kShowOnly);
  on(Mouse::kClick, [this] { setSelect(true, true); });
}

void MsgLeftItem::update(const SlotItem& item) {
  // An equal item is not drawn again. DiziPlugInPanel passes an empty one first when it wants a
  // full redraw.
  if (item == item_) return;
  item_ = item;
  if (const auto gear = icon_.as<ItemMatterTbBox>()) {
    showGearIcon(*gear, item.equip);
    emptyLook_->setVisible(!item.equip);
  } else if (const auto art = icon_.as<ItemXinfaTbBox>()) {
    art->updateTb(item.xinfa ? item.xinfa->validTb : nullptr);
    // Decided by the table row the icon holds, so an item whose validTb is null still shows the
    // empty look.
    emptyLook_->setVisible(!art->xinfaTb());
  } else {
    showSkillIcon(*icon_.as<ItemSkillTbBox>(), item.skill);
  }
}

void MsgLeftItem::setSelect(bool selected, bool dispatch) {
  icon_->setSelect(selected);
  // The chosen slot's list shows already, as a chosen tab's page does.
  setMouseEnabled(!selected, InputOff::kChosen);
  // Emitted even if the box was selected already: the panel relies on this to refresh the open
  // list.
  if (selected && dispatch) emit(kSelect);
}
