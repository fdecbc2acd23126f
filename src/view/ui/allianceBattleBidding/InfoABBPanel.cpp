/*
 * Copies the server's answers into the bidding's fields. A full snapshot comes through update and
 * a bid's answer through updateApply, and both leave the rank to takeRank. Fields tested with
 * present keep their old value when the answer lacks them; the others are overwritten each time.
 */
#include "view/ui/allianceBattleBidding/InfoABBPanel.h"

namespace {

// Neither null nor absent nor 0 nor empty.
bool present(const Value& value) {
  if (value.isNull()) return false;
  if (value.isContainer()) return value.size() > 0;
  // The text "0" counts as missing, like the number, while "00" counts as present.
  if (value.isString()) return !value.toString().empty() && value.toString() != "0";
  return value.toNumber() != 0;
}

}  // namespace

void InfoABBPanel::takeRank(const Value& answer) {
  const Value& info = answer["rank_info"];
  // Without rank_info the former alliance id, total and rank stay together.
  if (!present(info)) return;
  alliance_id = info["alliance_id"].toInt();
  total_apply = info["total_apply"].toInt();
  rank = info["rank"].toInt();
}

void InfoABBPanel::update(const Value& snapshot) {
  if (present(snapshot["my_apply"])) my_apply = snapshot["my_apply"].toInt();
  takeRank(snapshot);
  last_apply = snapshot["last_apply"];
  state = snapshot["state"].toInt();
  sec = snapshot["sec"].toNumber();
  alliance_name = snapshot["alliance_name"].toString();
  if (present(snapshot["top8_alliance"])) top8_alliance = snapshot["top8_alliance"];
  if (present(snapshot["start_time"])) start_time = snapshot["start_time"];
  applyCD = snapshot["apply_cd"].toInt();
  applyLeftCD = snapshot["apply_left_cd"].toInt();
}

void InfoABBPanel::updateApply(const Value& answer) {
  my_apply = answer["my_apply"].toInt();
  last_apply = answer["last_apply"];
  takeRank(answer);
}
