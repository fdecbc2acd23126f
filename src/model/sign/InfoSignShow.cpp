/*
 * Reads the whole state once, then refreshes everything but the two offers after each claim
 * through the shared copyInfo().
 */
#include "model/sign/InfoSignShow.h"

InfoSignShow::InfoSignShow(const Value& content) : sale_1(content["sale"][0]), sale_2(content["sale"][1]) {
  copyInfo(content["info"]);
}

void InfoSignShow::copyInfo(const Value& info) {
  days = info["days"].toInt();
  can_receive = info["can_receive"].toInt();
  drop = DropList(info["drop"]);
  total_days = info["total_days"].toInt();
  total_drop = DropList(info["total_drop"]);
  max_total = info["max_total"].toInt();
}

void InfoSignShow::update(const Value& content) {
  copyInfo(content["info"]);
  award_drop = DropList(content["award"]["days"]);
  const Value& total = content["award"]["total_days"];
  // Null means this claim granted no cumulative reward, which differs from an empty list.
  award_total_drop = total.isNull() ? std::nullopt : std::optional(DropList(total));
}
