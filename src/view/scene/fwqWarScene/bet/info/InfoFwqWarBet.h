// What the player may bet in the round open for guessing, and its pairs.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"
#include "view/scene/fwqWarScene/bet/info/InfoBetChampion.h"

struct InfoFwqWarBetNpc;

struct InfoFwqWarBet : RefCounted {
  using Pair = std::array<Ref<InfoFwqWarBetNpc>, 2>;  // Left, then right.

  // From the guessing information.
  explicit InfoFwqWarBet(const Value& guessInfo);

  // From the round's reply: its pairs, clock, number and state.
  void updateList(const Value& round);

  // The player's bet on the contestant so far; 0 without one.
  double getGuessSilver(int uid) const;
  // A bet of `silver` more: the player's own, the quota left, and the silver staked on the contestant.
  void setGuessSilverAdd(int uid, double silver);
  void setFlowersAdd(int uid, double count);
  void setEggsAdd(int uid, double count);
  bool isChampion(int uid) const;
  // The rate of a bet on the contestant in this round.
  std::string getGuessRate(int uid) const;
  bool isOwnServer(int sid) const;

  Value guess_rate;
  Value champion_guess_rate;
  double guess_max_silver;
  std::vector<InfoBetChampion> last_champion;
  std::map<std::string, double> all_guess;
  int server_group;
  std::vector<int> all_sid;
  double lastSilver;
  std::vector<Pair> pkList;
  double cdTime = 0;
  int round = 0;
  int status = 0;

 private:
  InfoFwqWarBetNpc* side(int uid) const;
};
