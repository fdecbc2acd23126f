// The whole client, as main() and the journey driver start it.
#pragma once

struct Settings;

class Application {
 public:
  Application() = delete;

  // Once in a process, after the folders are set and the stage has its size. All else happens as the loop runs.
  static void start(const Settings& settings);
};
