// Pointer and key events.
#pragma once

#include "platform/base/Event.h"
#include "platform/base/Geometry.h"

class DisplayObject;

class MouseEvent : public Event {
 public:
  DisplayObject* targetObject() const;
  // The position in the coordinates of the object being listened to.
  Point local() const;

  Point stage;   // In device pixels.
  Point design;  // In design pixels.
  bool buttonDown = false;
  double wheel = 0;  // Notches, positive away from the user.
};

// On the classic tree.
namespace Mouse {
inline constexpr EventType<MouseEvent> kDown{"mouseDown", true};
inline constexpr EventType<MouseEvent> kUp{"mouseUp", true};
inline constexpr EventType<MouseEvent> kClick{"click", true};  // Pressed and released on the same object.
inline constexpr EventType<MouseEvent> kMove{"mouseMove", true};
inline constexpr EventType<MouseEvent> kOver{"mouseOver", true};
inline constexpr EventType<MouseEvent> kOut{"mouseOut", true};
inline constexpr EventType<MouseEvent> kRollOver{"rollOver"};  // Like over and out, but for a subtree as a whole.
inline constexpr EventType<MouseEvent> kRollOut{"rollOut"};
inline constexpr EventType<MouseEvent> kReleaseOutside{"releaseOutside", true};
inline constexpr EventType<MouseEvent> kWheel{"mouseWheel", true};
}  // namespace Mouse

// On the GPU layer, for presses that no classic object takes. All three go to the object first pressed.
namespace Touch {
inline constexpr EventType<MouseEvent> kBegan{"touchBegan", true};
inline constexpr EventType<MouseEvent> kMoved{"touchMoved", true};
inline constexpr EventType<MouseEvent> kEnded{"touchEnded", true};
}  // namespace Touch

// Telling a tap from a drag, in design pixels. A press released at most `kTravel` from where it began, on both axes, is
// a tap on what lies under it; further, the finger drags. A list that is dragged along one axis counts only the travel
// along it. A button in a dragged list takes `moveClickNum = kTravel`, and drops a click from that travel on.
namespace Tap {
inline constexpr int kTravel = 20;
bool within(Point press, Point release);
bool within(double travelAlongTheList);
// The cells of a paged grid, on either layer, and the home city's buildings are stricter: a travel of `kTravel` already
// drags the page or the city.
bool shortOf(Point press, Point release);
bool shortOf(double travelAlongTheList);
}  // namespace Tap

// Letters and digits have the codes of their capital ASCII characters.
enum class Key {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Enter = 13,
  Space = 32,
  End = 35,
  Home = 36,
  Left = 37,
  Up = 38,
  Right = 39,
  Down = 40,
  Delete = 46,
  Back = 0x1000016,  // Escape on the desktop.
};

class KeyEvent : public Event {
 public:
  Key key = Key::None;
  bool shift = false;
  bool control = false;
};

// Sent to the object with the focus, or else to the stage.
namespace Keyboard {
inline constexpr EventType<KeyEvent> kDown{"keyDown", true};
inline constexpr EventType<KeyEvent> kUp{"keyUp", true};
inline constexpr EventType<> kFocusIn{"focusIn", true};
inline constexpr EventType<> kFocusOut{"focusOut", true};
}  // namespace Keyboard
