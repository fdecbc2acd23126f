/*
 * Keeps a buff's amounts as text and turns them into a life change on request.
 */
#include "model/battle/InfoBuffData.h"

#include "platform/data/Numbers.h"
#include "platform/data/Value.h"

InfoBuffData::InfoBuffData(const Value& entry, std::string typeWord)
    : id(entry["id"].toInt()),
      num(entry["num"].toInt()),
      life(entry["life"].toNumber()),
      value_abs(entry["value_abs"].toString()),
      value_percent(entry["value_percent"].toString()),
      type(std::move(typeWord)) {}

double InfoBuffData::hpChange(double maxHp) const {
  // The absolute amount wins unless it is 0: 3 stacks of 50 give 150, while 2 stacks of 0 with a
  // fraction of 0.1 give 200 for a maximum of 1000. The leading 1.0 makes the product a double.
  const double amount = 1.0 * toInt(value_abs) * num;
  return amount != 0 ? amount : toNumber(value_percent) * num * maxHp;
}
