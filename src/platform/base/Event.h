// Events and their typed names.
//
//   static constexpr EventType<> kOver{"event_use_over"};        emit(kOver);
//   static constexpr DataEventType<int> kPicked{"event_pick"};   emit(kPicked, 3);
//
// A handler takes nothing, the event, or (for a data event) the data.
#pragma once

#include <string_view>

class Object;

class Event {
 public:
  enum class Phase { Capture, Target, Bubble };

  virtual ~Event() = default;

  void stopPropagation() { stopped = true; }
  void stopImmediatePropagation() { stopped = stoppedAtOnce = true; }
  void preventDefault() { defaultPrevented = true; }

  std::string_view type;
  bool bubbles = false;
  Object* target = nullptr;
  Object* currentTarget = nullptr;
  Phase phase = Phase::Target;
  bool stopped = false;
  bool stoppedAtOnce = false;
  bool defaultPrevented = false;
};

template <class T>
class DataEvent : public Event {
 public:
  using Data = T;
  explicit DataEvent(const T& value) : data(value) {}
  const T& data;
};

// Names are compared as text, and must outlive their listeners: use literals. One name goes with one event class.
template <class E = Event>
struct EventType {
  std::string_view name;
  bool bubbles = false;
};

template <class T>
using DataEventType = EventType<DataEvent<T>>;

struct ListenOptions {
  int priority = 0;
  bool capture = false;
  bool once = false;
};

// Events that many kinds of object raise.
namespace Events {
inline constexpr EventType<> kChange{"change"};
inline constexpr EventType<> kComplete{"complete"};
}  // namespace Events
