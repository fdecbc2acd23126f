/*
 * Turns the server's loosely typed answers into plain records, field by field, so that the panels
 * and AcuRules work on numbers and strings. Nested or optional parts become empty optionals when
 * the answer lacks them.
 */
#include "view/scene/hospital/AcuRecords.h"

#include "platform/data/Value.h"

AcuBonus AcuBonus::read(const Value& attr, const Value& percents) {
  AcuBonus bonus;
  for (const Value& id : attr) bonus.attr.push_back(id.toInt());
  for (const Value& percent : percents) bonus.add_percent.push_back(percent.toNumber());
  // Makes both lists equally long, since readers index them with the same k: two attributes with
  // one percentage 5 give {5, 0}, and surplus percentages are dropped.
  bonus.add_percent.resize(bonus.attr.size());
  return bonus;
}

AcuPoint::AcuPoint(const Value& entry)
    : node(entry["node"].toInt()),
      point_id(entry["point_id"].toInt()),
      quality(entry["quality"].toInt()),
      is_full(entry["is_full"].toInt()),
      need_yuandan(entry["need_yuandan"].toInt()) {
  const Value& next = entry["next_attr"];
  if (!next.isObject()) return;
  next_attr = AcuNextQuality{.quality = next["quality"].toInt(), .level = next["level"].toInt()};
  // Without an attribute list the bonus stays empty, which the elixir panel takes as nothing to
  // raise to.
  if (next["attr"].isContainer()) next_attr->bonus = AcuBonus::read(next["attr"], next["add_percent"]);
}

AcuEffect::AcuEffect(const Value& entry)
    : book_node_id(entry["book_node_id"].toInt()),
      level(entry["level"].toInt()),
      need_exp(entry["need_exp"].toNumber()),
      diff_exp(entry["diff_exp"].toNumber()),
      cur_exp(entry["cur_exp"].toNumber()),
      bonus(AcuBonus::read(entry["attr"], entry["add_percent"])) {}

AcuMedicine::AcuMedicine(const Value& entry)
    : id(entry["id"].toInt()),
      level(entry["level"].toInt()),
      name(entry["name"].toString()),
      need_needle(entry["need_needle"].toInt()),
      status(entry["status"].toInt()) {}
