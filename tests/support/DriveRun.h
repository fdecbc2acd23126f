// A journey driven by the driver in a process of its own, offscreen, as CI drives it: its status and what it wrote to
// standard error.
#pragma once

#include <map>
#include <string>

struct DriveRun {
  int status;
  std::string errors;
};

// Runs these steps as a journey, with these variables added to the environment (a fault planted for the guards).
DriveRun driveJourney(const std::string& steps, const std::map<std::string, std::string>& environment = {});
