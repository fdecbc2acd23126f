// Whether a step of the tutorial that the player took did what its bubble said (docs/journeys.md, `follow`): the
// tutorial may go on from a tap only where no request that the tap sent was refused, and where the tap did more than
// open a tip whose buttons the bubble then leaves behind.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class DisplayObject;

namespace drive {

class Journey;
struct Sight;

// How things stood just before the tap at the arrow.
struct StepMark {
  size_t exchanges = 0;                    // Of what has crossed the network.
  std::vector<const DisplayObject*> tips;  // That showed.
};

StepMark markStep(Journey& journey, const std::vector<Sight>& sights);

// A request sent since the mark that the server refused, or nothing.
std::string refusedSince(Journey& journey, const StepMark& mark);

// Once the tutorial has gone on from the step that the tap took: what the step left undone, or nothing.
std::string missedEffect(Journey& journey, const StepMark& mark, const std::vector<Sight>& sights,
                         const std::string& step);

// A walk's judge of the tutorial: where a gesture moved the tutorial on from its step while a request that the gesture
// sent was refused (the step the bubble asked for did not happen), whatever the state that led there.
class StepWatch {
 public:
  explicit StepWatch(Journey& journey);

  // After each gesture: what the gesture since the last call left undone, or nothing.
  std::string afterGesture();

 private:
  Journey& journey_;
  StepMark mark_;
  int point_;
};

// The tutorial's bubble where it shows while the story's talk box does, which hides it as the cinema bars do: what
// shows, or nothing.
std::string bubbleOverTalk(const std::vector<Sight>& sights);

}  // namespace drive
