// The stand-in's knowledge, apart from any network: the written answers and the players.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Value.h"
#include "standin/Player.h"

namespace standin {

class Call;

struct Push {
  Value message;
  std::string label;
  int to = 0;  // The player whose clients get it; 0 for every client.
};

class World {
 public:
  // `savedPlayers` is what players() gave in an earlier run, and `savedSeeds` what seeds() gave then (undefined for a
  // save that kept none). Throws std::runtime_error for broken sample data.
  World(const std::string& sampleFolder, std::string defaultPlayer, const Value& savedPlayers,
        const Value& savedSeeds = {});
  // The stand-in started again on the sample that `sample` read, with a save laid over it as above: a test's restart,
  // which need not read the sample's files once more.
  World(const World& sample, const Value& savedPlayers, const Value& savedSeeds);

  // The envelope that answers a request; none when nothing is written for it or its handler broke.
  std::optional<Value> answer(const std::string& name, const Value& args, Player& player);

  // A journey's scripted envelope, answered as the written ones are: its content's references are filled in and its
  // effects run, and what it hands out is booked. A refusal is given as it stands.
  Value answerScripted(const std::string& name, const Value& args, Player& player, Value scripted);

  // The prices that the last answer took, by the key of what it took (drops::keyOf); none after a refusal.
  const std::map<std::string, double>& lastTaken() const { return lastTaken_; }

  const Value& answers() const { return answers_; }
  Value players() const;
  // Each player's state as the sample made it, before a save lay over it: a later run tells from it what play removed
  // from what a newer sample adds.
  const Value& seeds() const { return seeds_; }
  // The players' versions, in the order of players(): equal lists mean equal players.
  std::vector<std::uint64_t> versions() const;
  Player& current() { return players_.at(current_); }
  Player* findPlayer(const std::string& name);
  Player* findPlayer(int id);
  std::vector<Player*> everyone();
  Player& logIn(const std::string& account);
  // The players as they stand, and back to them: each copy keeps its version, so that a world put back compares
  // equal to the one it was taken from.
  std::map<std::string, Player> playersAsTheyStand() const { return players_; }
  void putBack(std::map<std::string, Player> players) { players_ = std::move(players); }

  // What "$host", "$url" and "$tournamentHost" stand for.
  const Value& addresses() const { return addresses_; }
  void setAddresses(Value addresses) { addresses_ = std::move(addresses); }
  double now() const;

  void queuePush(Push push) { pushes_.push_back(std::move(push)); }
  std::vector<Push> takePushes() { return std::exchange(pushes_, {}); }

 private:
  void addAnswers(const std::string& path);
  // Lays the save over each player's seed.
  void layOver(const std::map<std::string, Value>& seeds, const Value& savedPlayers, const Value& savedSeeds);
  void book(Call& call, const Player& caller, const Player& before, const Value& content);

  Value answers_;
  Value addresses_;
  std::map<std::string, Player> players_;
  Value seeds_;
  std::string defaultPlayer_;
  std::string current_;
  std::vector<Push> pushes_;
  std::map<std::string, double> lastTaken_;
};

// One line on standard error.
void logLine(const std::string& text);

}  // namespace standin
