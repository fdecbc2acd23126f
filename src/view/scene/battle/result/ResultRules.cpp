/*
 * Turns a battle's outcome into a picture name and a player's level into a row of button flags,
 * both by fixed tables and without keeping state.
 */
#include "view/scene/battle/result/ResultRules.h"

#include "model/battle/InfoBattleResult.h"

namespace {

// Places in a BottomButtonList.
enum Feature { kLibrary = 2, kForge, kDisciples, kGems, kPets = 7, kMeridians, kRecruiting, kClinic, kFeatureCount };

std::vector<Feature> helpFeatures(int level) {
  if (level < 7) return {kDisciples};
  if (level < 25) return {kLibrary, kForge, kDisciples};
  if (level < 50) return {kForge, kGems, kRecruiting};
  if (level < 60) return {kDisciples, kMeridians, kRecruiting};
  if (level < 100) return {kDisciples, kPets, kMeridians};
  return {kGems, kPets, kClinic};
}

// Counts which of the one-third and two-thirds marks are reached, so the result is always an index
// from 0 to 2. With 50 of 100, 150 passes 100 but not 200, giving 1.
int thirdsKept(double hp, double maxHp) { return (hp * 3 >= maxHp) + (hp * 3 >= maxHp * 2); }

}  // namespace

const char* gradeImage(const InfoBattleResult& result) {
  static constexpr const char* kWins[] = {"battle_result_xx", "battle_result_sl", "battle_result_ds"};
  static constexpr const char* kLosses[] = {"battle_result_xb", "battle_result_bb", "battle_result_cb"};
  if (result.isDraw) return "battle_result_pj";
  return result.isWin ? kWins[thirdsKept(result.leftHp, result.leftMaxHp)]
                      : kLosses[thirdsKept(result.rightHp, result.righMaxHp)];
}

std::vector<int> helpButtonFlags(int level) {
  // Places 0, 1 and 6 stay 0 at every level; level 30 sets 3, 5 and 9.
  std::vector<int> flags(kFeatureCount);
  for (const Feature feature : helpFeatures(level)) flags[feature] = 1;
  return flags;
}
