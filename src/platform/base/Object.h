// Base of everything that raises events or owns listeners, timers, tweens and loads.
//
// All that is started through an object ends when it is disposed or destroyed, so a handler may capture `this` and no
// class writes clean-up for it. A disposed object is empty, not dead: it can be filled and used again.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Job.h"
#include "platform/base/Ref.h"
#include "platform/base/Time.h"

class DisplayObject;
struct TweenOptions;
struct TweenProps;

// Tells whether an object has been disposed or destroyed since the token was taken.
class Lifetime {
 public:
  Lifetime() = default;
  explicit Lifetime(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}
  bool alive() const { return flag_ && *flag_; }

 private:
  std::shared_ptr<const bool> flag_;
};

// A function that does nothing once a lifetime is over. It takes the same parameters as the function it wraps.
template <class F>
struct Guarded {
  template <class... Args>
    requires std::is_invocable_v<F&, Args...>
  void operator()(Args&&... args) const {
    if (lifetime.alive()) function(static_cast<Args&&>(args)...);
  }

  Lifetime lifetime;
  mutable F function;
};

class Object : public RefCounted {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override;

  // Ends all that the object owns and drops the listeners on it. An override calls the base.
  virtual void dispose();

  Lifetime lifetime() const;
  // For callbacks handed to something that may outlive this opening of the object, such as a request.
  template <class F>
  Guarded<F> guard(F function) const {
    return {lifetime(), std::move(function)};
  }

  // Listens to `source` until either of the two is disposed.
  template <class E, class F>
  Handle listen(Arg<Object> source, EventType<E> type, F handler, ListenOptions options = {}) {
    return addListener(*source, type.name, options, [handler = std::move(handler)](Event& event) mutable {
      if constexpr (std::is_invocable_v<F&>) {
        handler();
      } else if constexpr (std::is_invocable_v<F&, E&>) {
        handler(static_cast<E&>(event));
      } else {
        handler(static_cast<E&>(event).data);
      }
    });
  }
  // Listens to this object itself. To listen to another, even a child, use `listen`: `other->on(...)` makes `other`
  // the owner, and the handler may then outlive what it captured.
  template <class E, class F>
  Handle on(EventType<E> type, F handler, ListenOptions options = {}) {
    return listen(*this, type, std::move(handler), options);
  }

  void emit(EventType<> type);
  template <class T>
  void emit(DataEventType<T> type, const std::type_identity_t<T>& data) {
    DataEvent<T> event(data);
    dispatch(type, event);
  }
  // Returns false when a listener prevented the default action.
  template <class E>
  bool dispatch(EventType<E> type, std::type_identity_t<E>& event) {
    return dispatchNamed(type.name, type.bubbles, event);
  }
  bool hasListener(std::string_view type) const;
  // Drops every listener on this object, whoever added it.
  void removeListeners();

  Handle after(Duration delay, Action action);
  // The first call comes after one period. A count of 0 means for ever.
  Handle every(Duration period, Action action, int count = 0);
  Handle onFrame(Action action);

  // Tweens (platform/tween/Tween.h). They also end when their target is disposed.
  Handle tween(Arg<DisplayObject> target, Duration time, const TweenProps& to);
  Handle tween(Arg<DisplayObject> target, Duration time, const TweenProps& to, TweenOptions options);
  Handle tweenFrom(Arg<DisplayObject> target, Duration time, const TweenProps& from);
  Handle tweenFrom(Arg<DisplayObject> target, Duration time, const TweenProps& from, TweenOptions options);
  Handle tweenValue(double from, double to, Duration time, std::function<void(double)> apply);
  Handle tweenValue(double from, double to, Duration time, std::function<void(double)> apply, TweenOptions options);

  // Makes this object an owner of a job, or of a clean-up that runs when it is disposed or the handle is cancelled.
  Handle own(std::shared_ptr<Job> job);
  Handle onDispose(Action cleanUp);
  // Holds a helper that is no child, such as a loader, and disposes it together with this object.
  template <class T>
  Ref<T> keep(Ref<T> helper) {
    onDispose([helper] { helper->dispose(); });
    return helper;
  }
  // Ends what the object owns and its guards, but keeps the listeners that others have on it.
  void endJobs();

  // For leak checks.
  static int liveCount();
  static int listenerCount();

 protected:
  // Display objects carry the event through their ancestors.
  virtual void route(Event& event);
  void deliver(Event& event, Event::Phase phase);

 private:
  class Listener;

  Handle addListener(Object& source, std::string_view type, ListenOptions options, std::function<void(Event&)> handler);
  bool dispatchNamed(std::string_view type, bool bubbles, Event& event);

  std::vector<std::shared_ptr<Listener>> listeners_;
  std::vector<std::shared_ptr<Job>> jobs_;
  mutable std::shared_ptr<bool> lifetime_;
};
