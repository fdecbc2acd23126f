/*
 * Builds the power sentence from the record's "power", discarding the previous text first so that
 * repeated updates don't pile up.
 */
#include "view/scene/fwqWarScene/rank/TipsElementNum.h"

#include "core/Lan.h"
#include "platform/data/Numbers.h"
#include "ui/tips/TipsElementsTools.h"

void TipsElementNum::update(const TipsRecord& data) {
  clear();
  text_ = addChild(TipsElementsTools::getWhiteTxt(Lan::t(41287, formatNumber(data.value()["power"].toNumber())), 26));
}

void TipsElementNum::clear() {
  if (text_) std::exchange(text_, nullptr)->discard();
}
