// Stand-ins for all the game's servers, on loopback and over the real protocols. See docs/stand-in.md.
//
// It runs on the Qt event loop of the thread that makes it, so it can share a process with the client.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Bytes.h"
#include "platform/data/Value.h"
#include "standin/Player.h"

namespace standin {

struct Options {
  std::string sampleFolder;        // Holds <feature>/answers.json and <feature>/players.json.
  std::string contentFolder;       // What the content server serves.
  std::string player = "veteran";  // Whom a login of an unknown account becomes: "new" or "veteran".
  std::string stateFile;           // Keeps the players and the ports from one run to the next; empty for none.
  // Off where only a later run reads the state file: it is then written once, as the services end. Writing the whole
  // state after every request that changed it cost a journey's client thread 3 to 5 ms a request.
  bool savesEachChange = true;
  bool tournament = false;  // Also open the second gateway and its push socket.
  bool keepTraffic = true;  // Off for a run that may last for hours.
};

enum class Fault {
  kDrop,     // Break the connection off.
  kGarbage,  // Answer 200 with bytes that mean nothing.
  kHang,     // Never answer.
};

// One thing that crossed the network.
struct Exchange {
  enum class Kind {
    kCall,    // A remote call, or its form twin on /interface.php. `name` is "Service.method", `args` a list.
    kHttp,    // Any other request. `name` is the path, `args` an object of the query and form fields.
    kSocket,  // A frame from the client. `name` is "socket.login" or "socket.chat", `args` a list.
    kPush,    // A frame to the client. `name` is "push", `answer` its JSON.
  };

  Kind kind = Kind::kCall;
  std::string name;
  Value args;
  std::string text;  // For kHttp: the query and the body, percent-decoded.
  Value answer;      // The envelope of a call; the body of a short text answer; else undefined.
  int64_t at = 0;    // When it crossed, on the loop's clock, in milliseconds.
  // For kCall and kSocket: which game server took it, the home server or the tournament's.
  static constexpr char kHome[] = "home";
  static constexpr char kTournament[] = "tournament";
  std::string gateway;
};

class Standin {
 public:
  // Listens on free ports. Throws std::runtime_error for broken sample data, naming the file.
  explicit Standin(Options options);
  ~Standin();

  // The client settings (the object of a settings file) that point at these services.
  Value settings() const;

  // The id of the player who logged in last; before any login, that of Options::player.
  int playerId() const;
  // That player as the stand-in keeps him.
  const Player& currentPlayer() const;

  // Scripts the next answer to a request name (the whole envelope) or to a path that begins with "/" (the body:
  // a text as it is, anything else as JSON). Scripts for one name are used up in order. A remote call's scripted
  // answer is the server's word, answered as a written one (World::answerScripted): what it hands out is booked.
  void answerNext(const std::string& name, Value answer);
  void failNext(const std::string& name, Fault fault);
  // Whether scripted answers or faults wait to be used, and how many have been used so far.
  bool hasScripts() const;
  size_t scriptsTaken() const;

  // Sees the envelope of each remote call before it is sent, and may change it or turn it into a fault.
  using Interceptor = std::function<std::optional<Fault>(const std::string& name, Value& envelope)>;
  void intercept(Interceptor interceptor);
  // The same, for one that also reads the call's arguments.
  using CallInterceptor =
      std::function<std::optional<Fault>(const std::string& name, const Value& args, Value& envelope)>;
  void interceptCalls(CallInterceptor interceptor);

  // Lays this over the state of that player: objects key by key, anything else replaced.
  void mergeState(const Value& state);
  // Every player as he stands now, and the way back to that: a run that tries one way through a screen and then
  // another puts the world back between them. Marks of an unchanged world are equal.
  struct Mark {
    bool operator==(const Mark& other) const { return versions() == other.versions(); }
    std::vector<std::uint64_t> versions() const;
    std::map<std::string, Player> players;
  };
  Mark mark() const;
  void putBack(const Mark& mark);

  // To every client on the push socket: a system message, raw bytes, or the end of the connection.
  void push(const Value& message, const std::string& label = "USER_MSG");
  void pushBytes(const Bytes& bytes);
  // To the tournament's push socket alone: a line of another player, {user_id, nick_name, text: {txt, groupID, ...}}.
  void pushTournamentChat(const Value& line);
  void dropPushClients();
  int pushClients() const;

  // Everything so far, oldest first.
  const std::vector<Exchange>& traffic() const;
  // The names of the requests for which there was no answer.
  const std::vector<std::string>& unanswered() const;
  // How many requests are held by Fault::kHang with their client still waiting.
  int hangingCalls() const;
  // Whether a push connection of this process has bytes, an opening or a close that its other end has yet to read.
  bool hasBytesInFlight() const;

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace standin
