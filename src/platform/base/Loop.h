// The one clock and the one thread: frames, timers, tweens and I/O completions all run here, each as a turn. An
// exception ends its turn with a line on standard error, never the process. Tests step the clock by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/Job.h"
#include "platform/base/Time.h"

class Object;

// Stands for one I/O operation under way; copies share it. Under the stepped clock the loop waits for all open tickets
// and then runs their completions in the order in which they were taken, which makes runs repeatable.
class IoTicket {
 public:
  IoTicket() = default;
  // Runs `completion` as a later turn. From any thread. A ticket that is dropped unfinished is simply closed.
  void finish(Action completion) const;

  struct State;
  explicit IoTicket(std::shared_ptr<State> state) : state_(std::move(state)) {}

 private:
  std::shared_ptr<State> state_;
};

namespace Loop {

// Milliseconds since the start, and since 1970.
int64_t now();
int64_t wallClock();
Duration elapsed();

void setFrameRate(double framesPerSecond);
double frameRate();

// Runs `action` now as a turn; inside a turn it only adds the catching of exceptions.
void turn(const Action& action);
// Runs `action` as a later turn. From any thread.
void post(Action action);

IoTicket beginIo();
// Runs `work` on another thread, then `done` here unless the owner has been disposed. `work` must touch no Ref.
Handle inBackground(Object& owner, Action work, Action done);
// The same for work with a result, which `done` receives.
template <class Work, class Done>
Handle compute(Object& owner, Work work, Done done) {
  auto result = std::make_shared<decltype(work())>();
  return inBackground(
      owner, [result, work = std::move(work)]() mutable { *result = work(); },
      [result, done = std::move(done)]() mutable { done(std::move(*result)); });
}

// An owner that lasts as long as the process.
Object& forever();

// Runs on the real clock until `quit`, and returns its status.
int run();
void quit(int status = 0);
bool hasQuit();
// Takes back a `quit` and drops the completions of I/O not yet run, and those of I/O still under way whenever it ends,
// so that a client started again in the same process runs on and meets nothing of the one before. Timers, tweens and
// frame listeners end with their owners; the clock runs on where it stood.
void resume();

// Behind Object's `after`, `every` and `onFrame`.
enum class FrameStep { Tweens, Listeners, Draw };
std::shared_ptr<Job> startTimer(Duration period, int count, Action action);
std::shared_ptr<Job> eachFrame(FrameStep step, Action action);
// The timers, tweens and frame listeners that are running, for leak checks.
int jobCount();

// The stepped clock: time passes only in `advance`. Each use begins a run: the wall clock reads `wallClockAtStart`, and
// the frames fall at the same moments from it as they do from the first.
void useSteppedClock(int64_t wallClockAtStart);
bool isStepped();
void advance(Duration time);
// Runs until no I/O is pending, without time passing.
void settle();

// What a server in the same process knows and the tickets do not.
struct PeerProbe {
  std::function<int()> heldCalls;  // Requests that will get no answer, so that `settle` does not wait for them.
  std::function<bool()> busy;      // Socket traffic is still on its way.
};
void setPeerProbe(PeerProbe probe);

}  // namespace Loop
