/*
 * Fills a formation from one wide row, folding its numbered columns into the array of positions.
 */
#include "model/tb/formation/FormationTb.h"

#include "platform/data/Strings.h"

void FormationTb::update(const Value& row) {
  copyColumns(row, CopyRule::Direct, {{"id", id}, {"type", type}, {"name", name}});
  // Columns count from 1 and the array from 0, so "npc_7" lands in positions[6].
  for (std::size_t n = 1; n <= positions.size(); ++n) {
    // Of the "type:value|type:value" list only the first pair counts.
    const auto bonus = split(split(row[concat("attr_", n)].toString(), "|")[0], ":");
    // "3:20|4:10" gives type 3 and value 20; a pair without ":" gets value 0.
    positions[n - 1] = {.npc = row[concat("npc_", n)].toInt(),
                        .npc_level = row[concat("npc_level_", n)].toInt(),
                        .attrType = toInt(bonus[0]),
                        .attrValue = bonus.size() > 1 ? toNumber(bonus[1]) : 0};
  }
}
