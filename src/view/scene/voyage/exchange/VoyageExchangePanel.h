// The nine rows of the ticket exchange, three a line; rows beyond the list stay empty and take no press.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class ItemExchange;

class VoyageExchangePanel : public RSprite {
 public:
  static constexpr int kRows = 9, kColumns = 3;
  static constexpr Size kPitch{300, 135};

  VoyageExchangePanel();

  const Value& dataList() const { return records_; }
  void setDataList(const Value& records);
  const std::vector<Ref<ItemExchange>>& rows() const { return rows_; }
  void dispose() override;

 private:
  Value records_;
  std::vector<Ref<ItemExchange>> rows_;
};
