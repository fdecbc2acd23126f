// Hero souls by colour. A recruit grade has the number of the colour that pays for it.
#pragma once

#include <array>

class Value;

namespace Soul {

enum Color { kGreen = 1, kBlue, kPurple, kOrange, kRed };

// The player's balances. A number that is no colour has none.
double owned(int color);
void add(int color, double change);
// The member "resource<colour>" of an object of an answer.
int countIn(const Value& souls, int color);

}  // namespace Soul

class InfoSoul {
 public:
  explicit InfoSoul(const Value& souls);

  // Replaces the player's balances, from green up to `lastColor`.
  void setBalances(int lastColor = Soul::kRed) const;

 private:
  std::array<int, Soul::kRed + 1> counts_{};
};
