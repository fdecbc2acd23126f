/*
 * Looks an inner art up by id and passes the record on; a negative id skips the lookup.
 */
#include "ui/icon/ItemXinfaIDBox.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/XinfaTb.h"

ItemXinfaIDBox::ItemXinfaIDBox(int id, double x, double y, int bigType, bool showBg)
    : ItemXinfaTbBox(nullptr, x, y, bigType, showBg) {
  updateID(id);
}

void ItemXinfaIDBox::updateID(int id) { updateTb(id >= 0 ? getTb<XinfaTb>(id) : nullptr); }
