// The few things that the pet window works out itself: training steps, the most trainings that pills allow,
// percentages that survive a table's 0, and which attributes a kind's type shows.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class Value;
struct InfoPet;

namespace PetRules {

inline constexpr int kTopStar = 10;
inline constexpr int kTopGrade = 5;

// The attribute keys that a type of kind shows, in row order; none for an unknown type.
std::vector<std::string_view> shownAttributes(int petType);

// The row of "t_system_pet_star" for a step; empty when the table has none.
Value starRow(int petType, int color, int star);
// The training experience that leaves a star; 0 without a row.
int starExpNeeded(int color, int star);
// The step after (grade, star): the next star, or at ten stars star 0 of the next grade; none at the top.
std::optional<std::pair<int, int>> nextStep(int color, int star);

// How many pill trainings the player can make at most: those still needed for the star, as far as the pills go.
int mostPillTrainings(int expNow, int expNeeded, int expPerTraining, int pillsPerTraining, int pillsOwned);
// The whole part of part / whole * 100; 0 for a whole of 0.
int percentOf(double part, double whole);

// The potential tab's bottom: which of its four states it is in.
enum class PotentialState { NoData, Top, LevelUp, Training };
PotentialState potentialState(const InfoPet& pet);
// Whether the pet and the player meet what the potential level asks before it is left.
bool meetsPotentialLevel(const InfoPet& pet, int playerLevel);

}  // namespace PetRules
