/*
 * Describes a resource by a heading, a line and a paragraph, added after the base class's own
 * update.
 */
#include "ui/tips/drop/OtherResourceTipsData.h"

#include "core/rtools/Colors.h"
#include "model/tb/drop/OtherResourceTb.h"

void OtherResourceTipsData::update() {
  RTipsData::update();
  addHeading(info->iconURL(), info->name, RTools::getTipsTFColor(info->colors));
  addLine(0);
  addParagraph(info->description);
}
