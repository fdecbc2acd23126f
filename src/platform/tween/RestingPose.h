// Sets every object that a tween moves as its tweens will leave it, and puts each back as it was when the pose goes:
// so that a check of the screen judges what is in motion where it comes to rest. An endless tween rests where it
// began. Nothing runs meanwhile: no tween steps and no callback is called but the lays that objects declare.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/base/Geometry.h"

class DisplayObject;

class RestingPose {
 public:
  // Where the pose sets what tweens move: where all their tweens leave it, or where those that have begun leave it,
  // those still waiting out their delay aside, as a banner stands once it has come in and before it goes.
  enum class Until { kEnd, kStanding };

  explicit RestingPose(Until until = Until::kEnd);
  ~RestingPose();
  RestingPose(const RestingPose&) = delete;
  RestingPose& operator=(const RestingPose&) = delete;

  // An object that moves by itself, frame by frame, towards a place of its parent (a spring that pulls it home) says
  // here where it comes to rest, and the pose sets it there as it does what a tween moves. None, as while a finger
  // holds it, rests where it is. Holds until the object is disposed; a later call replaces the place.
  static void settlesAt(DisplayObject& object, std::optional<Point> rest);
  // Whether an object that settles by itself stands away from its place yet.
  static bool isSettling(const DisplayObject& object);
  // An object that its holder lays anew each frame from where others stand on the screen (a name that keeps within
  // the screen beside its pet while the stage pans) says here how: once all that moves stands at rest, the pose calls
  // `lay`, which may move that object alone, and puts the object back where it stood when the pose goes. So the
  // check judges it where the frames to come will lay it. Holds until the object is disposed; an empty `lay` stops it.
  static void laidBy(DisplayObject& object, std::function<void()> lay);

 private:
  struct Held {
    DisplayObject* object;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
    double was;
  };

  std::vector<Held> held_;
  std::vector<std::pair<DisplayObject*, bool>> shown_;  // Visibility that an alpha at rest changed.
};
