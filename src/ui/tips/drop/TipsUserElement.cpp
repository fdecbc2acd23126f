/*
 * Shows the reward as a single summary with a white name.
 */
#include "ui/tips/drop/TipsUserElement.h"

void TipsUserElement::fill(const Ref<DropItem>& reward) {
  stackSummary(reward->icon, reward->name, RTipsData::COLOR_TXT_WHITE, reward->text);
}
