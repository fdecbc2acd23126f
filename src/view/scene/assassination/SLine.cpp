/*
 * Keeps the blade's trail as a shared list of thinning segments, which the thrower tests for hits
 * through the copies that segments() returns.
 */
#include "view/scene/assassination/SLine.h"

namespace assassination {

SLine::SLine(int sX, int sY, int eX, int eY, double width) : sX(sX), sY(sY), eX(eX), eY(eY), linesize(width) {
  setMouseEnabled(false);
}

std::vector<Ref<SLine>>& SLine::lineList() {
  static std::vector<Ref<SLine>> list;
  return list;
}

std::vector<SLine::Segment> SLine::segments() {
  std::vector<Segment> all;
  for (const auto& line : lineList()) all.push_back(line->segment());
  return all;
}

void SLine::update() {
  const Point from = designToLocal({static_cast<double>(sX), static_cast<double>(sY)});
  const Point to = designToLocal({static_cast<double>(eX), static_cast<double>(eY)});
  graphics().clear().lineStyle(linesize, 0xFFFFFF).moveTo(from.x, from.y).lineTo(to.x, to.y);
  // From the default width a line is drawn at 15, 12, 9, 6 and 3, then leaves lineList(), so
  // update() must not run inside a loop over that list itself.
  linesize -= 3;
  if (linesize <= 0) clear();
}

void SLine::clear() {
  std::erase_if(lineList(), [this](const Ref<SLine>& line) { return line.get() == this; });
  discard();
}

}  // namespace assassination
