// velmora-bench MEASUREMENT: prints the figures that docs/performance.md explains.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "bench/Game.h"
#include "bench/PngDecoding.h"
#include "bench/Sprites.h"
#include "bench/TableReads.h"
#include "drive/Session.h"

// Exits with 2 for wrong usage and 1 for an exception, whose text goes to stderr.
int main(int argc, char** argv) try {
  const std::map<std::string, void (*)()> measurements = {
      {"renderer", measureRenderer},
      {"tables", [] { measureTableReads(drive::buildFolder() + "/content/installed/assets/data.sqlite"); }},
      {"frames", measureFrames},
      {"screens", measureScreens},
      {"memory", measureMemory},
      {"journey", measureJourney},
      {"png", measurePngDecoding}};
  // The argument is read only once its presence is known, and `at` below finds each name that
  // passes.
  if (argc != 2 || !measurements.contains(argv[1])) {
    std::fputs("usage: velmora-bench renderer|tables|frames|screens|memory|journey|png\n", stderr);
    return 2;
  }
  // Each finished line goes out at once, even into a pipe; `_Exit` need not flush what is still
  // buffered.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  measurements.at(argv[1])();
  std::_Exit(EXIT_SUCCESS);  // Single instances are never torn down.
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return EXIT_FAILURE;
}
