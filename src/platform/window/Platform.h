// Starts the system's windowing and event services. Make one first thing in `main`, and keep it to the end.
//
//   Platform platform(argc, argv);
//   Window window({.title = "Velmora"});
//   return Loop::run();
#pragma once

#include <memory>

#include "platform/base/Geometry.h"

class QGuiApplication;

class Platform {
 public:
  // Without a display this ends the process with one line that says so, unless the display is optional.
  enum class Display { Required, Optional };

  Platform(int& argc, char** argv, Display display = Display::Required);
  ~Platform();

  // The room that a window has on the main screen, in device pixels.
  static Size screenSize();

 private:
  std::unique_ptr<QGuiApplication> application_;
};
