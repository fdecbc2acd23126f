/*
 * Assembles an item tooltip from one row class per topic, stacked in the order of the caller's add
 * calls.
 */
#include "ui/tips/item/TipsMatterBasic.h"

#include "model/tb/item/MatterTb.h"
#include "ui/tips/item/TipsMatterAttr.h"
#include "ui/tips/item/TipsMatterBuff.h"
#include "ui/tips/item/TipsMatterDesc.h"
#include "ui/tips/item/TipsMatterGem.h"
#include "ui/tips/item/TipsMatterIconHead.h"
#include "ui/tips/item/TipsMatterLevel.h"
#include "ui/tips/item/TipsMatterPrice.h"
#include "ui/tips/item/TipsMatterXilianAttr.h"
#include "ui/tips/item/TipsMatterXilianStar.h"

void TipsMatterBasic::update(const TipsRecord& data) {
  // Set before the base update, so that data() already gives the new record while that runs.
  item_ = data.as<MatterTb>();
  TipsElementsContainer::update(data);
}

void TipsMatterBasic::addHead() { append<TipsMatterIconHead>(); }
void TipsMatterBasic::addXilianStar() { append<TipsMatterXilianStar>(); }
void TipsMatterBasic::addLevel() { append<TipsMatterLevel>(); }
void TipsMatterBasic::addAttr() { append<TipsMatterAttr>(); }
void TipsMatterBasic::addBuff() { append<TipsMatterBuff>(); }
void TipsMatterBasic::addXilianAttr() { append<TipsMatterXilianAttr>(); }
void TipsMatterBasic::addGem() { append<TipsMatterGem>(); }
void TipsMatterBasic::addDesc() { append<TipsMatterDesc>(); }
void TipsMatterBasic::addPrice() { append<TipsMatterPrice>(); }
void TipsMatterBasic::addLine() { addElement(TipsElementsTools::getTipsLine()); }

// Lines are added here only around rows that draw none themselves. The stats, buff, wash and gem
// rows stack their own when they apply, so one that does not apply leaves no line behind.
void TipsMatterBasic::addDetails(bool withBuff) {
  addLine();
  addLevel();
  addAttr();
  if (withBuff) addBuff();
  addXilianAttr();
  addGem();
  addLine();
  addDesc();
  addLine();
  addPrice();
}
