/*
 * Loads set records and the bonus thresholds common to all sets. The thresholds name columns, and
 * `bonusTexts` looks those names up in a set's own row, which is why the whole row is kept in
 * `data`.
 */
#include "model/tb/item/TaozhuangTb.h"

#include <algorithm>

#include "model/tb/TbResourceManager.h"
#include "platform/data/Strings.h"

namespace {

using Thresholds = std::vector<TaozhuangTb::Threshold>;

Thresholds readThresholds(std::string_view type) {
  Thresholds thresholds;
  for (const Value& row : TbResourceManager::getRowsWhere(TbResourceManager::TB_TAOZHUANG_CONFIG, "type", type)) {
    // Type "effect" with `effect_id` 2 names the column "effect_2".
    thresholds.push_back({row["effect_num"].toInt(), concat(type, "_", row["effect_id"])});
  }
  // Callers get ascending counts whatever the row order; equal counts keep the order in which they
  // were read.
  std::ranges::stable_sort(thresholds, {}, &TaozhuangTb::Threshold::effect_num);
  return thresholds;
}

}  // namespace

TaozhuangTb::TaozhuangTb(const Value& row) : data(row) {
  copyColumns(row, CopyRule::Direct,
              {{"id", id}, {"name", name}, {"description", description}, {"colors", colors}, {"menpai", menpai}});
}

const Thresholds& TaozhuangTb::effectNumList() {
  // Filled at the first call and kept until the program ends, so later table changes don't show.
  static const Thresholds thresholds = readThresholds("effect");
  return thresholds;
}

const Thresholds& TaozhuangTb::starNumList() {
  static const Thresholds thresholds = readThresholds("star");
  return thresholds;
}

const Thresholds& TaozhuangTb::forgeNumList() {
  static const Thresholds thresholds = readThresholds("refine");
  return thresholds;
}

// Texts follow the thresholds' order, so the same index fits both lists.
std::vector<std::string> TaozhuangTb::bonusTexts(const Thresholds& thresholds) const {
  std::vector<std::string> texts;
  for (const Threshold& threshold : thresholds) texts.push_back(data[threshold.textColumn].toString());
  return texts;
}
