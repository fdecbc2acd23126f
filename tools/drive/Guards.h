// The two checks that a journey can make of the screen it stands on: every control that shows can be tapped, and every
// text fits where it is drawn (docs/journeys.md, `controls` and `layout`).
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

class DisplayObject;

namespace drive {

struct GuardReport {
  int checked = 0;  // Controls, or texts.
  int passed = 0;
  int covered = 0;  // Controls that something drawn over them hides at their centre; they are not judged.
  int off = 0;      // Controls kept from their taps for a reason the code states, as a chosen tab; not judged either.
  std::vector<std::string> faults;  // A fault of `controls` begins with the rule it broke: "unseen-cover: ...".
};

// A control that shows and that nothing covers at its centre, with where a tap aims at it.
struct TappableControl {
  DisplayObject* object;
  Point aim;  // Device pixels.
  std::string description;
};

// Whether the object is the stage, the GPU layer's root or a layer of the game box, which may hear every tap.
bool isLayerObject(const DisplayObject* object);
// The sheet that an object is drawn on: the scene, panel, bar or message of a layer that holds it, or the dialog, tip,
// tutorial's bubble or what says so (`OwnSheet`) nearest above it. None for a layer.
const DisplayObject* sheetOf(const DisplayObject& object);
// Whether an object listens for the pointer: a tap, a press, a release or a link.
bool takesInput(const DisplayObject& object);
// How a report names an object: its class, its text or picture, and its box in design pixels.
std::string describeObject(const DisplayObject& object);

// What the server has answered so far, as `layout` reads it to judge the countdowns that show a time of its own
// (`countdown`). A run lends its stand-in's; without a source no countdown is judged.
struct ServerTimes {
  // Of each member that names a time left ("TowerService.getInfo content.left_time", "cd_time"), when the time left
  // of its latest answer ends, in seconds of the loop's clock.
  std::map<std::string, double> endsByName;
  // When each number of each answer would end, counted down as seconds from its answer, in seconds of the loop's
  // clock; each number as a duration that stands; and each moment, in seconds since 1970.
  std::set<double> ends, durations, moments;
  // When each number of each answer, an age as "shared 00:41:14 ago", began, counted up as seconds to its answer.
  std::set<double> begins;
};
void readServerTimes(std::function<const ServerTimes&()> source);
// The readings of the one clock that a text shows, in seconds, each with how far off it may lie: "59:58" reads as
// minutes and seconds or as hours and minutes. None for a text that shows no clock, more than one, an hour of a date,
// or a span that a sentence tells.
struct ClockReading {
  double seconds;
  double within;  // How far off the figure may lie, for a tick to come and for what the clock leaves out.
};
std::vector<ClockReading> clockReadings(const std::string& text);

GuardReport checkControls();
// With `titlesOnPlates`, also a dialog's title cut into a plate of the screen beneath.
GuardReport checkLayout(bool titlesOnPlates = true);
// The texts that show whole on the screen now: no clip cuts them, and no drawing of another sheet or paper hides a
// letter of them, as a dialog's shade hides the panel beneath it, or a page laid over a text's end.
std::vector<const DisplayObject*> textsInFullView();
// The texts of which a player sees something now: some of their letters show past every clip, and no drawing of another
// sheet or paper hides them wholly.
std::vector<const DisplayObject*> textsSeen();
// Whether an object waits for the end of a tap (a click, a release, a touch's end), its links aside.
bool answersTapsOtherwise(const DisplayObject& object);
// Whether a tap on the object is a control's: it listens for the end of a tap, a release or a link, or for a press
// where a drag of it scrolls nothing. The one judgement of what is a control for every check that taps.
bool answersTaps(const DisplayObject& object);
// Whether a control that shows draws as greyed: a colour filter that greys it or what holds it, a faded drawing, or
// the greyed face of the toolkit's buttons and check boxes, or a plate that the art draws grey.
bool looksGreyed(const DisplayObject& control);
// The controls that pass `controls` on the screen now, hold no controls of their own and answer taps (`answersTaps`),
// in the order of drawing.
std::vector<TappableControl> tappableControls();

}  // namespace drive
