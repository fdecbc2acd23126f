// Which ways more of an object's content comes into view, by a drag or by itself. Scrollers, dragged maps and tickers
// say it here, so that a check of the screen excuses what their window cuts along those ways, and only along those.
#pragma once

class DisplayObject;

namespace ScrollAxes {

struct Ways {
  bool across = false;
  bool down = false;
  // A drag brings in a page, a window's length at a time, not the rest of what runs past the window on the page.
  bool paged = false;
};

// Holds until the object is disposed; a later call replaces the ways.
void declare(DisplayObject& moved, Ways ways);
// None for an object that nothing scrolls.
Ways of(const DisplayObject& object);

}  // namespace ScrollAxes
