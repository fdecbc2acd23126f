// Sets every object that a tween moves as its tweens will leave it, and puts each back as it was when the pose goes:
// so that a check of the screen judges what is in motion where it comes to rest. An endless tween rests where it
// began. Nothing runs meanwhile: no tween steps and no callback is called.
#pragma once

#include <vector>

class DisplayObject;

class RestingPose {
 public:
  RestingPose();
  ~RestingPose();
  RestingPose(const RestingPose&) = delete;
  RestingPose& operator=(const RestingPose&) = delete;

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
