// One segment of the blade's trail, in design coordinates: drawn thinner each frame until it goes.
#pragma once

#include <vector>

#include "platform/display/Shape.h"

namespace assassination {

class SLine : public Shape {
 public:
  struct Segment {
    int sX, sY, eX, eY;
  };

  SLine(int sX, int sY, int eX, int eY, double width = 15);

  // Draws the segment at its width, then thins it; clears it when nothing is left.
  void update();
  void clear();
  Segment segment() const { return {sX, sY, eX, eY}; }

  // The live segments, in the order they were made.
  static std::vector<Segment> segments();
  static std::vector<Ref<SLine>>& lineList();

  const int sX, sY, eX, eY;
  double linesize;
};

}  // namespace assassination
