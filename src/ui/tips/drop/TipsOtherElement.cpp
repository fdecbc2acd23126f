/*
 * Shows the resource as a single summary, its name coloured by its colors value.
 */
#include "ui/tips/drop/TipsOtherElement.h"

#include "core/rtools/Colors.h"

void TipsOtherElement::fill(const Ref<OtherResourceTb>& resource) {
  stackSummary(resource->iconURL(), resource->name, RTools::getTipsTFColor(resource->colors), resource->description);
}
