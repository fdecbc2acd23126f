/*
 * Answers the pet window's questions about steps, costs and limits from table rows and the numbers
 * passed in. The functions keep no state and change nothing. A missing row gives an empty value,
 * 0, false or NoData, so callers can go on without a check of their own for a null row.
 */
#include "view/ui/pet/data/PetRules.h"

#include <cmath>

#include "model/pet/InfoPet.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/pet/PetPotentialTb.h"
#include "platform/data/Value.h"

namespace PetRules {

std::vector<std::string_view> shownAttributes(int petType) {
  switch (petType) {
    case 1: return {"attack", "hp"};
    case 2: return {"defense", "hp"};
    case 3: return {"shenfa", "in_force", "bone"};
    default: return {};
  }
}

Value starRow(int petType, int color, int star) {
  const auto rows = TbResourceManager::getSQL(
      "SELECT * FROM t_system_pet_star WHERE pet_type = ? AND pet_color = ? AND pet_star = ?", {petType, color, star});
  return rows.empty() ? Value() : rows.front();
}

int starExpNeeded(int color, int star) {
  const auto rows = TbResourceManager::getSQL(
      "SELECT level_up_exp FROM t_system_pet_star_level WHERE pet_color = ? AND pet_star = ?", {color, star});
  return rows.empty() ? 0 : rows.front()["level_up_exp"].toInt();
}

// Stars run from 0 to 10 within a grade: (3, 9) leads to (3, 10), (3, 10) to (4, 0), and (5, 10)
// to nothing.
std::optional<std::pair<int, int>> nextStep(int color, int star) {
  if (star < kTopStar) return std::pair{color, star + 1};
  if (color < kTopGrade) return std::pair{color + 1, 0};
  return std::nullopt;
}

int mostPillTrainings(int expNow, int expNeeded, int expPerTraining, int pillsPerTraining, int pillsOwned) {
  if (expPerTraining <= 0) return 0;
  const int missing = std::max(0, expNeeded - expNow);
  // Rounds up, as a last partial step still takes a whole training. With 30 of 100 experience and
  // 20 a training, 70 are missing and 4 trainings are needed. At 5 pills each that costs 20, so a
  // player with 12 pills gets 12 / 5 = 2. A price of 0 sets no limit.
  int most = missing / expPerTraining + (missing % expPerTraining != 0 ? 1 : 0);
  if (pillsPerTraining > 0 && pillsOwned < most * pillsPerTraining) most = pillsOwned / pillsPerTraining;
  return std::max(0, most);
}

int percentOf(double part, double whole) {
  if (whole == 0) return 0;
  // Cuts towards zero and does not round: 2 of 3 gives 66.
  return static_cast<int>(std::trunc(part / whole * 100));
}

PotentialState potentialState(const InfoPet& pet) {
  const auto row = pet.potentialTb();
  if (!row) return PotentialState::NoData;
  // Tested before the experience, so a pet on the last level is never offered a level-up, however
  // much it has gathered.
  if (!row->next) return PotentialState::Top;
  if (pet.pet_potential_exp >= row->need_exp) return PotentialState::LevelUp;
  return PotentialState::Training;
}

bool meetsPotentialLevel(const InfoPet& pet, int playerLevel) {
  const auto row = pet.potentialTb();
  if (!row) return false;
  // Grade counts before star. If the row asks for grade 3 with 5 stars, a pet of grade 4 with 0
  // stars passes and one of grade 3 with 4 stars does not.
  const bool grade =
      pet.pet_color > row->pet_color || (pet.pet_color == row->pet_color && pet.pet_star >= row->pet_star);
  return grade && playerLevel >= row->zm_level;
}

}  // namespace PetRules
