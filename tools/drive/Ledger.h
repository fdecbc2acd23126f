// Keeps account of what the player holds across gestures (docs/journeys.md, `ledger`): what a reward pop-up or a
// floating message tells him he receives or pays must be what his balances and his bag then hold, and the figures that
// the screens show of a balance (the client's model) must be those of the server.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/drop/DropRecord.h"
#include "platform/base/Time.h"

namespace standin {
class Standin;
}

namespace drive {

class Ledger {
 public:
  // What the player holds at one moment: each balance as the screens show it and as the server keeps it, and each item
  // of the bag by its count. A balance is keyed by the model's type key, an item by "item:" and its id.
  struct Holdings {
    std::map<std::string, double> shown;   // The client's model; empty where no player has logged in.
    std::map<std::string, double> server;  // The stand-in's state of the player who logged in last.
    int level = 0;
  };

  // Listens to the pop-ups and floating messages from now until it is destroyed; marks where the account starts.
  explicit Ledger(standin::Standin& standin);
  ~Ledger();
  Ledger(const Ledger&) = delete;
  Ledger& operator=(const Ledger&) = delete;

  // Notes the numbers that the screen shows now: a move of a balance by a price that stood on the screen was shown.
  void glance();
  // The faults since the mark, each beginning with its rule; then marks anew. A patient judgement waits while the
  // screens' figures are behind the server's (a fight plays, or a pop-up credits the player once its animation has
  // played, as the inn's letter does), for half a minute, or a minute while a fight shows: it gives nothing and keeps
  // the mark. A figure of power or of a count that differs is told by a patient judgement once the one before it
  // found it too.
  std::vector<std::string> judge(bool patient = false);
  // Starts a new account from what the player holds now.
  void mark();

 private:
  Holdings holdingsNow() const;

  standin::Standin& standin_;
  Holdings marked_;
  std::vector<DropRecord> told_;     // By the pop-ups and the award lines, since the mark.
  std::vector<std::string> floats_;  // Every floating message's html, since the mark.
  std::set<long long> shownNumbers_;
  std::set<long long> numbersBefore_;     // Those that showed at the mark, before the gesture: its prices.
  std::vector<std::string> shownBefore_;  // The screens' figures of power and counts that the last judgement found off.
  std::vector<long long> agreedGold_;     // Gold costs that a remembered "do not ask again" agreed to, since the mark.
  Duration markedAt_{};
};

}  // namespace drive
