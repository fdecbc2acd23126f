// Answers written as code, for the requests after which the player's state must have moved.
//
//   const Handler kRename("UserService.rename", [](Call& call) -> Value {
//     call.pay("gold", 50);
//     call.player().set("user_info.zm_name", call.args[1]);
//     return call.expand(Value::object({{"user_info", "$user_info"}}));
//   });
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/data/Strings.h"
#include "platform/data/Value.h"
#include "standin/Player.h"

namespace standin {

class World;

// Thrown to answer with a result code.
struct Refusal {
  int result = 1;
  std::string message;
  // What the call noted before refusing stands, as a failed try that counts; otherwise a refusal changes nothing.
  bool keepsChanges = false;
};

// One request on its way to an answer.
class Call {
 public:
  Call(World& world, Player& player, std::string name, Value args)
      : name(std::move(name)), args(std::move(args)), world_(world), player_(&player) {}

  const std::string name;
  const Value args;  // The list of a remote call; the query and form fields of a path.

  Player& player() const { return *player_; }
  // Makes the account's player the caller, now and for requests that carry no ticket.
  void logIn(const std::string& account);
  // Another player of this server, whom a request can reach; none for an id that the stand-in does not know.
  Player* findPlayer(int id) const;
  // The players of this server other than the caller.
  std::vector<Player*> others() const;

  // What answers.json gives for this request, or for another one with the same arguments.
  Value data() { return data(name); }
  Value data(const std::string& request);
  // Fills in the references and runs the directives of a piece of data.
  Value expand(const Value& pattern);

  // Takes from a balance of "user_info" and gives what is left; refuses with that balance's code when it is short.
  double pay(const std::string& balance, double amount);
  // Notes a price that the call took, by the key of what it took (drops::keyOf): what it gained of the same thing is
  // what its holdings moved by and this.
  void noteTaken(const std::string& key, double amount) { taken_[key] += amount; }
  const std::map<std::string, double>& taken() const { return taken_; }
  // Sends a system message on the caller's push socket, after the answer.
  void push(Value message, std::string label = "USER_MSG");
  // The same, to the push socket of another player alone.
  void pushTo(const Player& other, Value message, std::string label = "USER_MSG");
  // Seconds since 1970.
  double now() const;
  // The seconds left on a clock of the player's state, which the sample writes at `path` as the seconds left when the
  // player first meets it. From then its deadline is kept as a time (under "clocks"), so that the clock runs down
  // between openings and across restarts, and stops at 0, or with a `period` starts again for the next one, as a
  // daily settlement does; a new figure written at `path` sets it again. A figure of 0 or less is no clock, and stays
  // as it is.
  double secondsLeft(const std::string& path, double period = 0);
  // The tries of a day that stand at `path`, as a new day fills them again to `perDay`: the tries left today. The day
  // that they count for is kept under "days".
  double triesToday(const std::string& path, double perDay);
  // The moment at which that clock runs out, in seconds since 1970, set as `secondsLeft` sets it; 0 for no clock.
  double deadline(const std::string& path);
  // Sets the clock at `path` to run for so many seconds from now, though it held the same figure before.
  void setClock(const std::string& path, double seconds);

 private:
  Value lookUp(const std::string& reference);
  Value expandText(const std::string& text);
  Value expandObject(const Value& pattern);
  Value expandRepeat(const Value& pattern);
  void runEffects(const Value& pattern);

  World& world_;
  Player* player_;
  Value item_;  // "$i"
  std::map<std::string, double> taken_;
  int depth_ = 0;
};

// Making one registers it. It gives the content of a remote call, or the body for a name that begins with "/".
class Handler {
 public:
  using Function = std::function<Value(Call&)>;

  Handler(const std::string& name, Function function);
  static const Function* find(const std::string& name);
  // Every request that a handler answers.
  static std::vector<std::string> names();
};

}  // namespace standin
