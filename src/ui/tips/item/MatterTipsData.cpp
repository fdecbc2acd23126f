/*
 * Builds the described tooltip of an item as a run of entries from top to bottom: heading, body,
 * price and, where there are any, sockets.
 */
#include "ui/tips/item/MatterTipsData.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/rtools/Markup.h"
#include "model/tb/item/MatterTb.h"
#include "ui/base/RSprite.h"
#include "ui/tips/TipsElementsTools.h"
#include "ui/tips/item/ItemTipParts.h"

using namespace ItemTipParts;

MatterTipsData::MatterTipsData(Ref<MatterTb> item, int refineId) : info(std::move(item)) {
  isShowCloseBtn = true;
  // Goes through info because item has been moved from by now; the record must not be null.
  info->updateRefine(refineId);
}

void MatterTipsData::update() {
  RTipsData::update();
  addHeading(info->icon_url(), info->name(), RTools::getTipsTFColor(info->colors), info);
  addLine(0);
  if (info->isEquip()) {
    addParagraph(Lan::t(kAttributesTitle), COLOR_TXT_BLUE);
    addParagraph(levelLine(info->need_user_npc_level));
    addParagraph(info->getAttribute());
  } else {
    addDescription();
  }
  // After setShowPrice(false) a price of 50 leaves the line out, while a price of 0 or less still
  // prints it.
  if (info->price <= 0 || showPrice_) {
    addLine(0);
    addParagraph(priceLine(info->price));
  }
  if (TipsElementsTools::equipHasGemInfo(*info)) addGems();
  // Equipment opens with its stats and gets the description last; other items had it above, so it
  // appears once either way.
  if (info->isEquip()) addDescription();
}

void MatterTipsData::addDescription() {
  addParagraph(Lan::t(kDescriptionTitle), COLOR_TXT_BLUE);
  addParagraph(RTools::changeToHtmlTxt(info->description()));
}

void MatterTipsData::addGems() {
  addLine(0);
  addParagraph(Lan::t(kSocketsTitle, COLOR_HTML_BLUE));
  addDisplayobject(makeSockets(*info), kMargin);
  for (const auto& gem : setGems(*info)) addParagraph(gem->description(), RTools::getTipsTFColor(gem->colors));
  addLine(0);
}
