// Something that is going on for an owner (a listener, a timer, a tween, a load) and the handles that end it early.
#pragma once

#include <functional>
#include <memory>

using Action = std::function<void()>;

class Job {
 public:
  virtual ~Job() = default;
  bool active() const { return active_; }
  void cancel() {
    if (!active_) return;
    active_ = false;
    onEnd();
  }

 protected:
  // Lets go of what the job holds. It may be called from inside the job's own callback.
  virtual void onEnd() {}

 private:
  bool active_ = true;
};

// Refers to a job. Dropping a Handle changes nothing: the job ends with its owner.
class Handle {
 public:
  Handle() = default;
  explicit Handle(const std::shared_ptr<Job>& job);
  Handle(const Handle&);
  Handle& operator=(const Handle&);
  ~Handle();

  void cancel();
  bool active() const;

 private:
  std::weak_ptr<Job> job_;
};

// Holds at most one job: assigning the next ends the previous one. `countdown_ = every(1s, ...)` restarts a timer.
class UniqueHandle {
 public:
  UniqueHandle() = default;
  UniqueHandle(const UniqueHandle&) = delete;
  ~UniqueHandle() { cancel(); }
  UniqueHandle& operator=(const Handle& next) {
    cancel();
    handle_ = next;
    return *this;
  }

  void cancel() { handle_.cancel(); }
  bool active() const { return handle_.active(); }

 private:
  Handle handle_;
};
