/*
 * Works out a player's state at a given guide from a progress file, without playing the tutorial.
 * Both entry points read the file afresh, then walk the guide chain with following() and merge the
 * entry filed under each guide's number, in chain order. A file that cannot be read as an object
 * ends either of them with StepFailure.
 */
#include "drive/TutorialStart.h"

#include "drive/Line.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/io/Files.h"
#include "standin/Player.h"
#include "view/guide/GuideSystemData.h"

namespace drive {
namespace {

// The guide that the last point of this one leads to, or 0.
int following(int guide) {
  // The entry is fetched again for each point, and a null one ends the guide.
  for (int point = GuideSystemData::firstPoint(guide); const auto* entry = GuideSystemData::getPoint(guide, point);
       point = entry->nextPointID) {
    // The first point that names a next guide decides; later points are not looked at.
    if (entry->nextGuideID) return entry->nextGuideID;
  }
  return 0;
}

Value readProgress(const std::string& progressFile) {
  const auto text = Files::readText(progressFile);
  Value progress = text ? Json::parseLenient(*text).valueOr() : Value();
  if (!progress.isObject()) throw StepFailure("cannot read " + progressFile);
  return progress;
}

}  // namespace

Value earnedElsewhere(const std::string& progressFile, int from, int to) {
  const Value progress = readProgress(progressFile);
  Value earned = Value::object();
  // Equal `from` and `to` give an empty object. A chain that ends or reaches maxGuide first just
  // stops here, where tutorialStart throws.
  for (int at = from; at && at != to && at != GuideSystemData::maxGuide; at = following(at)) {
    earned = standin::merged(earned, progress[concat(at)]["user_info"]);
  }
  return earned;
}

Value tutorialStart(const std::string& progressFile, int guide) {
  const Value progress = readProgress(progressFile);

  Value state = progress["role"];
  int level = 1;
  int at = GuideSystemData::firstGuide;
  // The wanted guide's own entry is not merged, as he has yet to play it. The level never falls
  // along the way: levels 1, 4, 2 give 4.
  for (; at && at != guide && at != GuideSystemData::maxGuide; at = following(at)) {
    level = std::max(level, GuideSystemData::levelOf(at));
    state = standin::merged(state, progress[concat(at)]);
  }
  // The walk also stops at 0 or at maxGuide, so only this test tells an arrival from a chain that
  // ran out.
  if (at != guide) throw StepFailure(concat("the tutorial has no guide ", guide));
  level = std::max(level, GuideSystemData::levelOf(guide));
  // Merged last, so that level, exp and guide hold whatever the entries said of them.
  return standin::merged(state, Value::object({{"user_info", Value::object({{"level", concat(level)}, {"exp", "0"}})},
                                               {"login", Value::object({{"guide", guide}})}}));
}

}  // namespace drive
