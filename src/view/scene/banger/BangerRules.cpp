/*
 * Works out where a reward flies, what the ticker says and where the level rows stand, keeping no
 * state of its own.
 */
#include "view/scene/banger/BangerRules.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/drop/DropRecord.h"
#include "model/rtools/DropTexts.h"
#include "platform/data/Strings.h"
#include "platform/data/Value.h"

namespace banger {
namespace {

constexpr uint32_t kWonText = 30003;
constexpr double kBagFromCorner = 100;

}  // namespace

Point flightTarget(const DropRecord& drop, Size stage) {
  if (drop.type == DropRecord::kUser) {
    if (drop.id == 43) return {205, 13};
    if (drop.id == 44) return {345, 13};
    if (drop.id == 45) return {485, 13};
  }
  return {stage.width - kBagFromCorner, stage.height - kBagFromCorner};
}

std::vector<std::string> tickerLines(const Value& notice) {
  std::vector<std::string> lines;
  // The escaped name and the won text are the same for the whole notice, so they are built once
  // and put before each reward.
  const std::string head = concat(RTools::plainInColor(notice["name"].toString(), "#009ef8"), "<font color='#ffea00'>",
                                  Lan::t(kWonText), "</font>");
  for (const Value& group : notice["drop"]) {
    for (const Value& record : group) lines.push_back(head + RTools::dropToText(DropRecord(record)));
  }
  return lines;
}

double topOffset(double stageHeight) { return stageHeight > 640 ? 120 : 90; }

// Higher levels stand higher, 60 apart: on a stage 700 high the offset is 120, so level 1 is at
// 420 and level 6 at 120.
double rowY(int level, double stageHeight) { return topOffset(stageHeight) + 300 - 60.0 * (level - 1); }

}  // namespace banger
