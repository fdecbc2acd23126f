// Shows the stage and feeds it input. The stage takes the window's first size and keeps it: a resized window scales the
// picture to fit. Closing the window calls `Stage::closeRequested`.
#pragma once

#include <memory>
#include <string>

struct WindowOptions {
  std::string title;
  // The stage's size, in device pixels.
  int width = 1024;
  int height = 768;
  bool fullScreen = false;
};

class Window {
 public:
  // Without OpenGL this ends the process with one line that says so.
  explicit Window(const WindowOptions& options);
  ~Window();

  // Does nothing while there is no window.
  static void setCursorVisible(bool visible);
  int framesDrawn() const;

 private:
  class Surface;
  std::unique_ptr<Surface> surface_;
};
