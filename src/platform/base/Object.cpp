/*
 * Gives each object two lists: the jobs it owns, and the listeners that others have placed on it.
 * A listener sits in both, in its source's list for delivery and in the listening object's jobs
 * for its lifetime, so it ends with whichever goes first. Emitting fills in the event, routes it
 * and delivers it to matching listeners by priority. Timers and frame callbacks are owned jobs
 * from Loop, noted as well so that Pending can tell whether an object still has work running.
 */
#include "platform/base/Object.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Loop.h"
#include "platform/base/Pending.h"

namespace {

// Twenty times what the fullest screen needs. A loop over an absurd count from a server ends here, with its turn.
constexpr int kMostObjects = 100'000;

int liveObjects = 0;
int liveListeners = 0;

class CleanUp : public Job {
 public:
  explicit CleanUp(Action action) : action_(std::move(action)) {}

 private:
  void onEnd() override { std::exchange(action_, nullptr)(); }

  Action action_;
};

// Ended jobs are swept when the list would have to grow, which keeps adding cheap and the list short.
template <class T>
void sweepIfFull(std::vector<std::shared_ptr<T>>& jobs) {
  // With 8 jobs in a capacity of 8, of which 5 have ended, the sweep leaves 3 and the next one
  // needs no new memory.
  if (jobs.size() == jobs.capacity()) std::erase_if(jobs, [](const auto& job) { return !job->active(); });
}

// The work that each owner started through `after`, `every`, `onFrame` and its tweens, for `Pending::runs`.
struct Noted {
  Handle job;
  bool ends;
};
std::unordered_map<const Object*, std::vector<Noted>>& notedWork() {
  static std::unordered_map<const Object*, std::vector<Noted>> work;
  return work;
}

}  // namespace

void Pending::note(const Object& owner, const Handle& job, bool ends) {
  std::vector<Noted>& work = notedWork()[&owner];
  if (work.size() == work.capacity()) std::erase_if(work, [](const Noted& noted) { return !noted.job.active(); });
  work.push_back({job, ends});
}

// Called from the destructor, because the notes are keyed by address and a later object at the
// same address would inherit them.
void Pending::forget(const Object& owner) {
  if (!notedWork().empty()) notedWork().erase(&owner);
}

// With endingOnly, timers that repeat for ever are left out; otherwise any active job counts.
bool Pending::runs(const Object& owner, bool endingOnly) {
  const auto found = notedWork().find(&owner);
  if (found == notedWork().end()) return false;
  return std::any_of(found->second.begin(), found->second.end(),
                     [&](const Noted& noted) { return noted.job.active() && (noted.ends || !endingOnly); });
}

class Object::Listener : public Job {
 public:
  Listener(std::string_view type, ListenOptions options, std::function<void(Event&)> handler)
      : type(type), options(options), handler(std::make_shared<std::function<void(Event&)>>(std::move(handler))) {
    ++liveListeners;
  }

  const std::string_view type;
  const ListenOptions options;
  std::shared_ptr<std::function<void(Event&)>> handler;

 private:
  void onEnd() override {
    --liveListeners;
    // An empty handler marks the listener as removed for a delivery already under way.
    handler.reset();
  }
};

Object::Object() {
  // Throws before counting, since the destructor does not run for an object whose constructor
  // failed.
  if (liveObjects >= kMostObjects) throw std::length_error("too many objects");
  ++liveObjects;
}

Object::~Object() {
  endJobs();
  removeListeners();
  Pending::forget(*this);
  --liveObjects;
}

void Object::dispose() {
  endJobs();
  removeListeners();
}

Lifetime Object::lifetime() const {
  if (!lifetime_) lifetime_ = std::make_shared<bool>(true);
  return Lifetime(lifetime_);
}

void Object::endJobs() {
  // The shared flag turns false before any job is cancelled, so clean-ups already see the lifetime
  // as over. A later lifetime() makes a new flag.
  if (lifetime_) *std::exchange(lifetime_, nullptr) = false;
  // The list is taken out first, so a clean-up that starts another job adds to a fresh list and
  // does not disturb this loop.
  for (const auto& job : std::exchange(jobs_, {})) job->cancel();
}

void Object::removeListeners() {
  for (const auto& listener : std::exchange(listeners_, {})) listener->cancel();
}

Handle Object::own(std::shared_ptr<Job> job) {
  sweepIfFull(jobs_);
  jobs_.push_back(std::move(job));
  return Handle(jobs_.back());
}

Handle Object::onDispose(Action cleanUp) { return own(std::make_shared<CleanUp>(std::move(cleanUp))); }

Handle Object::addListener(Object& source, std::string_view type, ListenOptions options,
                           std::function<void(Event&)> handler) {
  auto listener = std::make_shared<Listener>(type, options, std::move(handler));
  auto& list = source.listeners_;
  sweepIfFull(list);
  const auto lower = [&](const auto& other) { return other->options.priority < options.priority; };
  // Inserted before the first lower priority, so equals keep the order in which they were added: 3
  // joins 5, 3, 0 as 5, 3, 3, 0, after the older 3.
  list.insert(std::find_if(list.begin(), list.end(), lower), listener);
  return own(std::move(listener));
}

bool Object::hasListener(std::string_view type) const {
  // Ended listeners stay in the list until a sweep, hence the check for active.
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const auto& listener) { return listener->active() && listener->type == type; });
}

void Object::emit(EventType<> type) {
  Event event;
  dispatch(type, event);
}

bool Object::dispatchNamed(std::string_view type, bool bubbles, Event& event) {
  event.type = type;
  event.bubbles = bubbles;
  event.target = this;
  // defaultPrevented is not reset, so an event already prevented returns false when it is
  // dispatched again.
  event.stopped = event.stoppedAtOnce = false;
  route(event);
  return !event.defaultPrevented;
}

void Object::route(Event& event) { deliver(event, Event::Phase::Target); }

void Object::deliver(Event& event, Event::Phase phase) {
  // Handlers may add and remove listeners: those added wait for the next event, those removed are not called.
  std::vector<std::shared_ptr<Listener>> due;
  for (const auto& listener : listeners_) {
    // Capture listeners match only the capture phase; the others match both target and bubble.
    if (listener->type == event.type && listener->options.capture == (phase == Event::Phase::Capture)) {
      due.push_back(listener);
    }
  }
  for (const auto& listener : due) {
    // Only stopImmediatePropagation skips the remaining listeners here; stopPropagation alone does
    // not.
    if (event.stoppedAtOnce) break;
    // Held locally because cancelling, by the once option or by the handler itself, resets the
    // listener's own pointer. A once listener is cancelled before its call, so emitting the same
    // event from inside does not run it again.
    const auto handler = listener->handler;
    if (!handler) continue;
    if (listener->options.once) listener->cancel();
    event.currentTarget = this;
    event.phase = phase;
    (*handler)(event);
  }
}

Handle Object::after(Duration delay, Action action) {
  const Handle job = own(Loop::startTimer(delay, 1, std::move(action)));
  Pending::note(*this, job, true);
  return job;
}

Handle Object::every(Duration period, Action action, int count) {
  const Handle job = own(Loop::startTimer(period, count, std::move(action)));
  // A count of 0 or less repeats for ever and is noted as work that does not end.
  Pending::note(*this, job, count > 0);
  return job;
}

Handle Object::onFrame(Action action) {
  const Handle job = own(Loop::eachFrame(Loop::FrameStep::Listeners, std::move(action)));
  Pending::note(*this, job, true);
  return job;
}

int Object::liveCount() { return liveObjects; }

int Object::listenerCount() { return liveListeners; }
