// What a frame movie draws on. Every render is also a display object.
#pragma once

class IMovieRender {
 public:
  virtual ~IMovieRender() = default;

  // Frames count from 1. One that is not there changes nothing.
  virtual void show(int frame) = 0;
  // Shows nothing and forgets the frames.
  virtual void clear() = 0;
};
