// The records of the dice game. The server decides each throw; the client only finds faces that fit it.
#pragma once

#include <array>
#include <optional>

#include "model/recruit/InfoSoul.h"

class Value;

inline constexpr int kDiceRounds = 3;

// As the server numbers them.
enum class DiceCall { Big = 1, Small, SureWin };

using DiceFaces = std::array<int, 3>;

// A game at the start of a round.
struct DiceGame {
  // From the answer that starts a game.
  static DiceGame read(const Value& content);

  int type = 0;   // The grade whose souls are at stake.
  int times = 0;  // Rounds played.
  std::array<int, kDiceRounds> prizes{};
};

struct DiceThrow {
  enum class Outcome { Win, Loss, Draw };

  static constexpr int kHighestSmallSum = 10;

  explicit DiceThrow(const Value& content);

  // Faces of the side that the winner called; in a draw, the host.
  DiceFaces drawFaces() const;
  bool endsGame() const { return outcome == Outcome::Loss || times >= kDiceRounds; }
  // Adds the souls or the silver to the player's balances.
  void credit() const;

  bool playerCalledBig;
  bool hostCalledBig;
  Outcome outcome;
  int times;                                                // Rounds played, this one included.
  std::array<std::optional<int>, Soul::kOrange + 1> souls;  // Of a win, by colour.
  std::optional<int> silver;                                // The consolation of a loss.
};
