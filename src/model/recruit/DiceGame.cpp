/*
 * Reads the state of the dice game and the result of a throw, draws faces to show for it, and
 * credits what it brought. The answer has already decided the outcome, so the random faces only
 * have to agree with the winning call and never influence the award.
 */
#include "model/recruit/DiceGame.h"

#include <algorithm>

#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/data/Value.h"

namespace {

constexpr int kSix = 6;

DiceThrow::Outcome outcomeOf(int code) {
  using enum DiceThrow::Outcome;
  // Every code other than 1 and 2 is a draw.
  return code == 1 ? Win : code == 2 ? Loss : Draw;
}

DiceFaces bigFaces() {
  const int first = RTools::random(4, kSix);
  const int second = RTools::random(3, kSix);
  // When the first two dice reach the highest small sum, even a 1 takes the total past it.
  // Otherwise the third die is at least 4, for a total of at least 4 + 3 + 4 = 11.
  return {first, second, RTools::random(first + second >= DiceThrow::kHighestSmallSum ? 1 : 4, kSix)};
}

DiceFaces smallFaces() {
  const auto upTo = [](int most) { return RTools::random(1, std::min(kSix, most)); };
  const int first = upTo(kSix);
  // One point is held back, so that the third die can still show a 1 without passing the highest
  // small sum.
  const int second = upTo(DiceThrow::kHighestSmallSum - first - 1);
  return {first, second, upTo(DiceThrow::kHighestSmallSum - first - second)};
}

}  // namespace

DiceGame DiceGame::read(const Value& content) {
  DiceGame game{content["type"].toInt(), content["times"].toInt()};
  // "recruit_resource" takes precedence; "resource" is read only when it is absent.
  const Value& prizes = content[content.has("recruit_resource") ? "recruit_resource" : "resource"];
  for (int round = 0; round < kDiceRounds; ++round) game.prizes[round] = prizes[round].toInt();
  return game;
}

DiceThrow::DiceThrow(const Value& content)
    : playerCalledBig(content["result"]["user"].toInt() == static_cast<int>(DiceCall::Big)),
      hostCalledBig(content["result"]["sys"].toInt() == static_cast<int>(DiceCall::Big)),
      outcome(outcomeOf(content["result"]["is_win"].toInt())),
      times(content["result"]["times"].toInt()) {
  const Value& award = content["award"];
  // Silver is read only for a loss and souls only for a win, so a draw leaves both unset.
  if (outcome == Outcome::Loss && award.has("silver")) silver = award["silver"].toInt();
  if (outcome != Outcome::Win) return;
  for (int color = Soul::kGreen; color <= Soul::kOrange; ++color) {
    // A missing count leaves the color unset, which credit skips.
    if (const Value& count = award[concat("resource_", color)]; !count.isNull()) souls[color] = count.toInt();
  }
}

DiceFaces DiceThrow::drawFaces() const {
  // The faces follow the player's call on a win and the host's call otherwise, a draw included. A
  // player who calls big and loses to a small call sees small faces.
  return (outcome == Outcome::Win ? playerCalledBig : hostCalledBig) ? bigFaces() : smallFaces();
}

// Nothing records that the award was credited, so a second call would add it again.
void DiceThrow::credit() const {
  for (int color = Soul::kGreen; color <= Soul::kOrange; ++color) {
    if (souls[color]) Soul::add(color, *souls[color]);
  }
  // Tests whether an amount was given, not whether it is above zero.
  if (silver) UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_SILVER, *silver);
}
