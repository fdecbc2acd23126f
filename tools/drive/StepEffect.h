// Whether a step of the tutorial that the player took did what its bubble said (docs/journeys.md, `follow`): the
// tutorial may go on from a tap only where no request that the tap sent was refused, and where the tap did more than
// open a tip whose buttons the bubble then leaves behind.
#pragma once

#include <cstddef>
#include <map>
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

// What the player saw of each step of the tutorial, look by look, against what the tutorial saves done: a step may be
// saved only once its screen opened and showed it, its arrow's target and bubble, or its clip, explanation or talk.
class StepWitness {
 public:
  // What shows now of the tutorial's current step; the steps that it has left since the last look are taken.
  void look(const std::vector<Sight>& sights);
  // Of the steps taken, those of the guides that the tutorial's saves since the last call mark done, each judged by
  // what showed of it: the first that did not show as it should, or nothing.
  std::string unseenSaved(Journey& journey);

 private:
  struct Seen {
    bool looked = false;   // The step was current at a look.
    bool due = false;      // It was current with the level that it needs, and offered.
    bool target = false;   // Its arrow's target stood on the screen.
    bool bubble = false;   // Its own bubble showed.
    bool overlay = false;  // A clip, explanation or talk of the tutorial showed.
  };
  struct Taken {
    int guide = 0;
    int point = 0;
  };

  int guide_ = 0;
  int point_ = 0;
  int level_ = 0;
  size_t exchanges_ = 0;  // Of the stand-in's traffic, read for saves.
  std::map<int, Seen> seen_;
  std::vector<Taken> taken_;
};

// The tutorial's bubble where it shows while the story's talk box does, which hides it as the cinema bars do: what
// shows, or nothing.
std::string bubbleOverTalk(const std::vector<Sight>& sights);

}  // namespace drive
