/*
 * Drives all work from one State: timers sorted by due time, three lists of frame jobs, and
 * completions sorted by ticket number. On the real clock, run alternates completions, due work and
 * a wait for Qt events; on the stepped clock, advance moves the time from one due moment to the
 * next and settles I/O around each. Other threads reach the loop only by closing tickets, under
 * the mutex, which then wakes it. Callbacks pass through turn, which catches their exceptions and
 * collects dropped objects.
 */
#include "platform/base/Loop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Object.h"
#include "platform/base/Pending.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// A period of zero would leave a timer due again at the same moment, and the loops over due work
// would never end.
constexpr Duration kShortestPeriod = 1ms;
constexpr auto kSettleLimit = 60s;

int runningJobs = 0;

class Callback : public Job {
 public:
  explicit Callback(Action action) : action_(std::make_shared<Action>(std::move(action))) {}

  // The local copy keeps the action alive if it cancels its own job while running. A last run
  // cancels first, so the job already reads as inactive inside its callback. A job cancelled
  // earlier has no action left and does nothing.
  void run(bool isLast = false) {
    const auto action = action_;
    if (isLast) cancel();
    if (action && *action) Loop::turn(*action);
  }

 protected:
  void onEnd() override { action_.reset(); }

 private:
  std::shared_ptr<Action> action_;
};

// Serves frame jobs as well, with a period of zero; those never enter the timers map. Cancelling
// lowers the job count once, as Job::cancel ignores repeats.
class Timer : public Callback {
 public:
  Timer(Action action, Duration period, int count) : Callback(std::move(action)), period(period), remaining(count) {
    ++runningJobs;
  }

  const Duration period;
  int remaining;  // 0 for ever.

 private:
  void onEnd() override {
    --runningJobs;
    Callback::onEnd();
  }
};

struct State {
  bool stepped = false;
  Duration steppedTime{};
  int64_t steppedWallStart = 0;
  const SteadyClock::time_point start = SteadyClock::now();

  double frameRate = 24;
  Duration nextFrame = 1s / 24.0;
  // Timers due at the same moment run in the order in which they were inserted.
  std::multimap<Duration, std::shared_ptr<Timer>> timers;
  std::array<std::vector<std::shared_ptr<Timer>>, 3> frameJobs;

  int turnDepth = 0;
  bool quitting = false;
  int exitStatus = 0;
  Loop::PeerProbe peer;

  std::mutex mutex;  // Guards the rest.
  uint64_t nextTicket = 0;
  uint64_t firstLiveTicket = 0;  // Those taken before a resume belong to the client before it.
  int openTickets = 0;
  std::map<uint64_t, Action> completions;
};

State& state() { return singleton<State>(); }

void wake() {
  if (const auto* app = QCoreApplication::instance()) {
    if (auto* dispatcher = QAbstractEventDispatcher::instance(app->thread())) dispatcher->wakeUp();
  }
}

// Swaps the batch out and runs it unlocked, so a completion can open or finish tickets without
// deadlock. What it finishes waits for the next batch.
bool runCompletions() {
  std::map<uint64_t, Action> due;
  {
    const std::lock_guard lock(state().mutex);
    due.swap(state().completions);
  }
  for (const auto& [ticket, completion] : due) Loop::turn(completion);
  return !due.empty();
}

void runFrame() {
  for (auto& jobs : state().frameJobs) {
    // By index and up to the present end: jobs added meanwhile begin with the next frame.
    for (size_t i = 0, count = jobs.size(); i < count; ++i) jobs[i]->run();
    // Ended jobs are erased only after the pass, since erasing during it would shift the indexes.
    std::erase_if(jobs, [](const auto& job) { return !job->active(); });
  }
}

Duration nextDue() {
  const State& s = state();
  return s.timers.empty() ? s.nextFrame : std::min(s.nextFrame, s.timers.begin()->first);
}

// Runs the earliest timer or frame. After a stall, missed periods are dropped and not made up in a burst.
void runNextDue() {
  State& s = state();
  // With a period of 10 and a due time of 100, a run at 105 is followed by one at 110, but a run
  // at 135 by one at 145.
  const auto following = [](Duration due, Duration period) {
    return due + period > Loop::elapsed() ? due + period : Loop::elapsed() + period;
  };
  // On a tie the timer runs before the frame.
  if (s.timers.empty() || s.nextFrame < s.timers.begin()->first) {
    s.nextFrame = following(s.nextFrame, 1s / s.frameRate);
    runFrame();
    return;
  }
  // Copies the map entry, so that the timer outlives the erase below.
  const auto [due, timer] = *s.timers.begin();
  s.timers.erase(s.timers.begin());
  // Cancelling does not touch the map; a cancelled timer stays queued until its time comes and is
  // dropped here.
  if (!timer->active()) return;
  // A count of 3 goes to 2, 1 and 0, and the third run is the last. A timer that starts at 0 is
  // never counted down.
  const bool isLast = timer->remaining > 0 && --timer->remaining == 0;
  if (!isLast) s.timers.emplace(following(due, timer->period), timer);
  timer->run(isLast);
}

bool ioPending() {
  State& s = state();
  // The probes are called before the lock is taken, so they do not run under the mutex.
  const int held = s.peer.heldCalls ? s.peer.heldCalls() : 0;
  if (s.peer.busy && s.peer.busy()) return true;
  const std::lock_guard lock(s.mutex);
  return s.openTickets > held;
}

void processEventsFor(Duration longest) {
  static QTimer& alarm = singleton<QTimer>();
  alarm.setTimerType(Qt::PreciseTimer);
  alarm.setSingleShot(true);
  // Rounded up so that the wait does not end just short of the due time: 0.4 ms waits 1 ms, and an
  // overdue moment waits 0. The alarm is what ends the wait when no other event comes.
  alarm.start(static_cast<int>(std::ceil(std::max(longest.count(), 0.0))));
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // Qt leaves deleteLater objects to a running event loop, so they are deleted explicitly here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void waitForIo() {
  const auto giveUp = SteadyClock::now() + kSettleLimit;
  while (ioPending()) {
    if (SteadyClock::now() > giveUp) throw std::runtime_error("I/O is still pending after a minute");
    processEventsFor(1ms);
  }
}

}  // namespace

bool Pending::ioOpen() {
  const std::lock_guard lock(state().mutex);
  return state().openTickets > 0;
}

struct IoTicket::State {
  State() {
    const std::lock_guard lock(state().mutex);
    number = state().nextTicket++;
    ++state().openTickets;
  }
  // Runs when the last copy of the ticket goes; after a finish it changes nothing.
  ~State() { close(nullptr); }

  void close(Action completion) {
    {
      const std::lock_guard lock(state().mutex);
      // A second close is ignored. So is a ticket from before a resume, which has already been
      // taken out of openTickets when that was set to 0.
      if (std::exchange(closed, true) || number < state().firstLiveTicket) return;
      --state().openTickets;
      if (completion) state().completions.emplace(number, std::move(completion));
    }
    wake();
  }

  uint64_t number;
  bool closed = false;
};

void IoTicket::finish(Action completion) const {
  if (state_) state_->close(std::move(completion));
}

namespace Loop {

Duration elapsed() { return state().stepped ? state().steppedTime : Duration(SteadyClock::now() - state().start); }

int64_t now() { return static_cast<int64_t>(elapsed().count()); }

int64_t wallClock() {
  if (state().stepped) return state().steppedWallStart + now();
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void setFrameRate(double framesPerSecond) { state().frameRate = std::clamp(framesPerSecond, 1.0, 1000.0); }

double frameRate() { return state().frameRate; }

// Collects only when the outermost turn ends, so objects dropped in a nested turn last until the
// outer action is done. The depth is lowered after collecting, so a turn begun meanwhile counts as
// nested.
void turn(const Action& action) {
  ++state().turnDepth;
  try {
    action();
  } catch (const std::exception& error) {
    Log::problem(Problem::Exception, error.what());
  }
  if (state().turnDepth == 1) RefCounted::collect();
  --state().turnDepth;
}

// Takes a ticket, so posted actions keep their place among I/O completions and settle runs them
// too.
void post(Action action) { beginIo().finish(std::move(action)); }

IoTicket beginIo() { return IoTicket(std::make_shared<IoTicket::State>()); }

Handle inBackground(Object& owner, Action work, Action done) {
  const auto job = std::make_shared<Callback>(std::move(done));
  QThreadPool::globalInstance()->start([ticket = beginIo(), work = std::move(work), job] {
    try {
      work();
      ticket.finish([job] { job->run(true); });
    } catch (...) {
      // An exception on the worker thread travels to the loop and is thrown again inside a turn,
      // where it is logged; it is reported even if the owner is gone.
      ticket.finish([job, error = std::current_exception()] {
        job->cancel();
        std::rethrow_exception(error);
      });
    }
  });
  return owner.own(job);
}

Object& forever() { return singleton<Object>(); }

int run() {
  while (!state().quitting) {
    runCompletions();
    // Fixed before the inner loop, so work that falls due during it waits until completions and
    // events have had a turn.
    const Duration until = elapsed();
    while (!state().quitting && nextDue() <= until) runNextDue();
    if (!state().quitting) processEventsFor(nextDue() - elapsed());
  }
  // Background work still running is waited for, though its completions no longer run here.
  QThreadPool::globalInstance()->waitForDone();
  return state().exitStatus;
}

void quit(int status) {
  state().quitting = true;
  state().exitStatus = status;
  wake();
}

bool hasQuit() { return state().quitting; }

void resume() {
  State& s = state();
  {
    const std::lock_guard lock(s.mutex);
    s.completions.clear();
    s.firstLiveTicket = s.nextTicket;
    s.openTickets = 0;
  }
  s.quitting = false;
  s.exitStatus = 0;
}

std::shared_ptr<Job> startTimer(Duration period, int count, Action action) {
  // The comparison also catches a period that is not a number.
  if (!(period >= kShortestPeriod)) period = kShortestPeriod;
  // A negative count becomes 0 and so means for ever.
  auto timer = std::make_shared<Timer>(std::move(action), period, std::max(count, 0));
  state().timers.emplace(elapsed() + period, timer);
  return timer;
}

std::shared_ptr<Job> eachFrame(FrameStep step, Action action) {
  auto& jobs = state().frameJobs[static_cast<size_t>(step)];
  return jobs.emplace_back(std::make_shared<Timer>(std::move(action), Duration(), 0));
}

int jobCount() { return runningJobs; }

void useSteppedClock(int64_t wallClockAtStart) {
  State& s = state();
  if (s.stepped) {
    // A client started again in the same process begins on a whole second, its first frame a frame's time later, as
    // the first client did: a tween sampled at its frames then shows what it showed for the first.
    s.steppedTime = std::chrono::ceil<std::chrono::seconds>(s.steppedTime);
    s.nextFrame = s.steppedTime + 1s / s.frameRate;
  }
  s.stepped = true;
  // The flag above must be set first, so that now() reads the stepped time. Starting at 100000
  // when now() is 5000 stores 95000, and wallClock() then reads 100000.
  s.steppedWallStart = wallClockAtStart - now();
}

bool isStepped() { return state().stepped; }

void advance(Duration time) {
  State& s = state();
  const Duration end = s.steppedTime + time;
  settle();
  // Frame times are sums of fractions, so one that falls on the end may miss it by a rounding error.
  while (!s.quitting && nextDue() <= end + Duration(1e-6)) {
    // Overdue work must not turn the clock back, nor may a rounding error carry it past the end.
    s.steppedTime = std::clamp(nextDue(), s.steppedTime, end);
    runNextDue();
    settle();
  }
  s.steppedTime = end;
}

// Repeats because a completion may begin further I/O. The empty turn at the end collects what was
// dropped outside any turn.
void settle() {
  do {
    waitForIo();
  } while (runCompletions());
  if (state().turnDepth == 0) turn([] {});
}

void setPeerProbe(PeerProbe probe) { state().peer = std::move(probe); }

}  // namespace Loop
