// Carries out the steps of a journey (docs/journeys.md). A step that fails throws StepFailure.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "drive/Guards.h"
#include "drive/Line.h"
#include "drive/Restarts.h"
#include "drive/Session.h"

namespace drive {

class Ledger;
class Peer;

// Thrown by `restart`: the rest of the journey needs a new process, with the same folder.
struct Restart {};

class Journey {
 public:
  // Works in a new folder, or goes on in that of an earlier process.
  explicit Journey(std::string folder = {});
  ~Journey();

  void step(const std::string& text);
  // Steps, one to a line.
  void run(const std::string& steps);

  const std::string& folder() const { return folder_; }
  bool isRunning() const { return session_ != nullptr; }
  // The words of the `start` or `restart` that launched the running client.
  const std::string& startWords() const { return startWords_; }
  DataMode dataMode() const { return session_ ? session_->dataMode() : DataMode::kSample; }
  standin::Standin& standin();
  // Puts the stand-in's players back as they stood at the mark, which is no move of the player's, and logs the client
  // in again, so that it holds that world too.
  void putBack(const standin::Standin::Mark& mark);
  // Runs now, or as soon as there is a stand-in.
  void script(std::function<void()> action);
  // Returns the file's full path. A relative name lies in the build's "shots" folder.
  static std::string screenshot(const std::string& name);
  // A screenshot beside a failure's report: where it cannot be taken, what it says instead is why, so that the
  // failure reported stays the one that happened.
  static std::string failureShot(const std::string& name) noexcept;
  // Whether a step only prepares the next `start` or `restart`, when it comes just before one.
  static bool isPreparation(const std::string& verb);
  // Notes the live objects, listeners, timers and pictures as `count` does, but the most of each over so many glances
  // 700 ms apart: the home city's fish and clouds come and go, and a later `no-leak` must not take one of them for a
  // leak.
  void countAtTheMost(int glances);
  // The sounds played, addresses opened and kit calls made so far that no step has consumed.
  size_t eventCount() const { return sounds_.size() + addresses_.size() + kitCalls_.size(); }
  // Where the lists of sounds, addresses and kit calls stand now, and what came after such a mark: "heard NAME",
  // "opened ADDRESS", "called NAME(ARGUMENTS)".
  struct EventMark {
    size_t sounds = 0, addresses = 0, kitCalls = 0;
  };
  EventMark eventMark() const { return {sounds_.size(), addresses_.size(), kitCalls_.size()}; }
  std::vector<std::string> eventsSince(const EventMark& mark) const;
  // The faults of the ledger since its last judgement (docs/journeys.md, `ledger`). The account opens with the
  // start, or with the first log-in after it. A patient judgement waits while the account is young.
  std::vector<std::string> ledgerFaults(bool patient);
  // A walk's patient judgement after a gesture: each fault with where it came from (the requests that moved its
  // figure, what was told of it); none where the run keeps no account.
  std::vector<std::pair<std::string, std::string>> walkLedgerFaults();
  // The judgement that a restart or a walk's end makes, once what was told has had the time to arrive, each fault with
  // where it came from.
  std::vector<std::pair<std::string, std::string>> settledLedgerFaults();
  // Ends the journey: the ledger judges what came since its last judgement, once what was told has had the time to
  // arrive. Throws StepFailure.
  void finish();
  // Restarts the client in the middle of a walk or crawl (`restart` within it, throwing Restart), keeping `walk`, what
  // the step needs to go on, in the folder. The next process starts with the words of this one's start and takes the
  // step up again, which reads `walk` back with takeWalkNote().
  [[noreturn]] void restartWithin(const Value& walk);
  // What the walk that restarted kept, once; undefined at a walk's own start.
  Value takeWalkNote();
  // The restarts of a walk: with `wanted`, at points spaced so many gestures apart at the least (RestartPoints), and
  // with what the walk kept at the last one.
  WalkRestarts walkRestarts(bool wanted);
  // Fails on what went wrong in the client since the last step: an exception, a missing text or asset, a request
  // that the stand-in could not answer.
  void checkProblems();

 private:
  using Step = std::function<void(Journey&, Line&)>;
  struct Census {
    bool operator==(const Census&) const = default;
    int objects, listeners, timers, pictures;
  };

  static const std::map<std::string, Step>& steps();

  void start(Line& line);
  void peer(Line& line);
  void open(Line& line);
  void key(Line& line);
  void answer(Line& line);
  void fail(Line& line);
  void see(Line& line, bool wanted);
  void sent(Line& line, bool wanted);
  void expectEvent(std::vector<std::string>& events, const std::string& wanted);
  const std::vector<standin::Exchange>& keptTraffic();
  void writeTraffic(Line& line);
  void walkAtRandom(Line& line);
  void expectNoLeak();
  static Census census();
  static bool isStaging(const std::string& verb);
  static bool isWalk(const std::string& verb);
  // `restart`: judges the ledger, notes the moment and what the stand-in holds, and quits (throws Restart).
  [[noreturn]] void leave();
  // Fails where the account since the last judgement does not add up, once what was told has had the time to arrive.
  void judgeLedgerSettled(const std::string& when);
  // The times that the answers so far hold, for the guard's `countdown`.
  const ServerTimes& serverTimes();

  std::string folder_;
  std::unique_ptr<Session> session_;
  std::string startWords_;
  std::unique_ptr<Peer> peer_;
  std::vector<std::function<void()>> earlyScripts_;
  std::set<std::string> allowed_;
  std::vector<std::pair<std::string, std::string>> problems_;
  size_t unansweredSeen_ = 0;
  std::set<size_t> consumed_;
  std::vector<std::string> sounds_;
  std::vector<std::string> addresses_;
  std::vector<std::string> kitCalls_;
  Census baseline_{};
  std::unique_ptr<Ledger> ledger_;  // Reads the stand-in: it goes before the session.
  ServerTimes times_;
  size_t timesRead_ = 0;  // Of the stand-in's traffic.
  const standin::Standin* timesFrom_ = nullptr;
};

}  // namespace drive
