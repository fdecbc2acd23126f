/*
 * Reads an offer and closes it once its purchases run out.
 */
#include "model/sign/InfoSignSale.h"

#include "platform/data/Strings.h"

InfoSignSale::InfoSignSale(const Value& offer)
    : sale_id(offer["sale_id"].toInt()),
      type(offer["type"].toInt()),
      name(offer["name"].toString()),
      icon_id(offer["icon_id"].toInt()),
      drop(offer["drop"]),
      price(offer["price"].toInt()),
      num(offer["num"].toInt()),
      last_time(offer["last_time"].toInt()),
      can_buy(last_time > 0 && num > 0) {}

// Only the count is checked here; last_time had its say in the constructor.
void InfoSignSale::bought() {
  --num;
  if (num <= 0) can_buy = false;
}

std::string InfoSignSale::shortName(const std::string& name) {
  // Seven characters become five and the dots, six stay whole.
  return utf16Length(name) > 6 ? utf16Substring(name, 0, 5) + "..." : name;
}
