// What a gift offer's purchase cost and brought.
#pragma once

#include <map>
#include <string>

#include "model/drop/DropRecord.h"
#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct NewGiftBuyVO : RefCounted {
  explicit NewGiftBuyVO(const Value& content);

  // The count of that award, summed over its entries.
  int64_t getNum(const std::string& type, int id) const;
  void dispose();

  double cost_gold;
  DropList award;

 private:
  std::map<std::string, int64_t> counts_;  // By "type_id".
};
