/*
 * Shows a special buff, passed as in force unless isRoleUI is set and specialBuffOpen is not.
 */
#include "ui/tips/item/TipsMatterBuff.h"

#include "ui/tips/disciple/TipsDiziTejiTools.h"

void TipsMatterBuff::fill(const Ref<MatterTb>& item) {
  if (!item->isEquip() || item->special_buff == 0) return;
  stackLine();
  stack(TipsDiziTejiTools::getBuff(item->special_buff, !item->isRoleUI || item->specialBuffOpen));
}
