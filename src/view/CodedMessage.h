// A server message of the form "@text@OK image@cancel image@action@gold", which describes a dialog and its OK button.
#pragma once

#include <optional>
#include <string>

struct CodedMessage {
  enum class Action {
    TopUp = 0,
    PawnForSilver = 1,
    PawnForSpirit = 2,
    PawnForExperience = 3,
    BuyCelebrityExchange = 4,
    BuyArenaChallenges = 5,
    BuyWanderingTurns = 6,
    BuyBranchTries = 7,
    ClearStaminaCooldown = 8,
    BuyStamina = 9,
    Recruit = 20,
  };

  static CodedMessage parse(const std::string& message);

  std::string text;
  std::string okImage;  // A button name; empty keeps the default button.
  std::string cancelImage;
  std::optional<Action> action;

  // The purchases show their price, followed by a second text.
  bool isGoldForm = false;
  int gold = 0;
  std::string textAfterGold;
};
