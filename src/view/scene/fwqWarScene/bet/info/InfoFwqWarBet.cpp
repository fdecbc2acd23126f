/*
 * Holds the betting figures, filled in two steps: the constructor reads rates, quota, earlier bets
 * and former champions, and updateList() then supplies the pairs and the round number that
 * getGuessRate() needs. The add methods adjust these local figures and send no request.
 */
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarBet.h"

#include <algorithm>

#include "view/scene/fwqWarScene/bet/info/InfoFwqWarBetNpc.h"

InfoFwqWarBet::InfoFwqWarBet(const Value& guessInfo)
    : guess_rate(guessInfo["guess_rate"]),
      champion_guess_rate(guessInfo["champion_guess_rate"]),
      guess_max_silver(guessInfo["guess_max_silver"].toNumber()),
      server_group(guessInfo["server_group"].toInt()) {
  for (const Value& row : guessInfo["last_champion"]) {
    if (row.isObject()) last_champion.emplace_back(row);
  }
  const Value& bets = guessInfo["all_guess"];
  if (bets.isObject()) {
    for (const auto& [uid, silver] : bets.entries()) all_guess[uid] = silver.toNumber();
  }
  for (const Value& sid : guessInfo["all_sid"]) all_sid.push_back(sid.toInt());
  // The quota left is the maximum less the bets already placed: a maximum of 1000 with bets of 200
  // and 300 leaves 500.
  lastSilver = guess_max_silver;
  for (const auto& [uid, silver] : all_guess) lastSilver -= silver;
}

void InfoFwqWarBet::updateList(const Value& reply) {
  pkList.clear();
  for (const Value& row : reply["all_event"]) {
    pkList.push_back({make<InfoFwqWarBetNpc>(row, "left"), make<InfoFwqWarBetNpc>(row, "right")});
  }
  cdTime = reply["cd_time"].toNumber();
  round = reply["round"].toInt();
  status = reply["status"].toInt();
}

// Returns the first contestant with this uid, or null. The pointer is borrowed from pkList, so it
// must not be kept across updateList(), which clears the list.
InfoFwqWarBetNpc* InfoFwqWarBet::side(int uid) const {
  for (const Pair& pair : pkList) {
    for (const auto& each : pair) {
      if (each->uid == uid) return each.get();
    }
  }
  return nullptr;
}

double InfoFwqWarBet::getGuessSilver(int uid) const {
  const auto found = all_guess.find(std::to_string(uid));
  return found == all_guess.end() ? 0 : found->second;
}

void InfoFwqWarBet::setGuessSilverAdd(int uid, double silver) {
  // The map starts a missing entry at 0, so a first bet needs no case of its own.
  all_guess[std::to_string(uid)] += silver;
  lastSilver -= silver;
  if (InfoFwqWarBetNpc* const found = side(uid)) found->guess_silver += silver;
}

void InfoFwqWarBet::setFlowersAdd(int uid, double count) {
  if (InfoFwqWarBetNpc* const found = side(uid)) found->flowers += count;
}

void InfoFwqWarBet::setEggsAdd(int uid, double count) {
  if (InfoFwqWarBetNpc* const found = side(uid)) found->eggs += count;
}

bool InfoFwqWarBet::isChampion(int uid) const {
  return std::any_of(last_champion.begin(), last_champion.end(),
                     [uid](const InfoBetChampion& champion) { return champion.uid == uid; });
}

std::string InfoFwqWarBet::getGuessRate(int uid) const {
  // Both tables are keyed by the round number as text, so round 3 reads the key "3".
  const Value& rates = isChampion(uid) ? champion_guess_rate : guess_rate;
  return rates[std::to_string(round)].toString();
}

bool InfoFwqWarBet::isOwnServer(int sid) const {
  return std::find(all_sid.begin(), all_sid.end(), sid) != all_sid.end();
}
