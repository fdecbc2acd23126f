/*
 * Builds a fixed grid of rows once, then refreshes them in place, ignoring records past the ninth.
 */
#include "view/scene/voyage/exchange/VoyageExchangePanel.h"

#include "view/scene/voyage/exchange/ItemExchange.h"

VoyageExchangePanel::VoyageExchangePanel() : RSprite(true) {
  for (int i = 0; i < kRows; ++i) {
    rows_.push_back(addAt<ItemExchange>({(i % kColumns) * kPitch.width, (i / kColumns) * kPitch.height}));
  }
}

void VoyageExchangePanel::setDataList(const Value& records) {
  records_ = records;
  for (int i = 0; i < kRows && i < std::ssize(records); ++i) rows_[i]->update(records[i]);
}

void VoyageExchangePanel::dispose() {
  RSprite::dispose();
  rows_.clear();
  records_ = Value();
}
