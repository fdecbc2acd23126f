/*
 * Looks an id up in the item table and passes the record to `updateTb`; a negative id skips the
 * lookup.
 */
#include "ui/icon/ItemMatterIDBox.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"

ItemMatterIDBox::ItemMatterIDBox(int id, double x, double y, int bigType, bool showBg)
    : ItemMatterTbBox(nullptr, x, y, bigType, showBg) {
  updateID(id);
}

void ItemMatterIDBox::updateID(int id) { updateTb(id >= 0 ? getTb<MatterTb>(id) : nullptr); }
