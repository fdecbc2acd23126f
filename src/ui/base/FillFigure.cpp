/*
 * Keeps a bar's track and share in a shared table, from which `of` returns a copy.
 */
#include "ui/base/FillFigure.h"

#include <algorithm>

#include "ui/base/DeclaredSet.h"

namespace {

struct Figures : DeclaredValues<FillFigure::Figure> {};

}  // namespace

void FillFigure::declare(DisplayObject& fill, Figure figure) {
  // A share of 1.2 is kept as 1, and a negative one as 0.
  figure.share = std::clamp(figure.share, 0.0, 1.0);
  singleton<Figures>().set(fill, figure);
}

std::optional<FillFigure::Figure> FillFigure::of(const DisplayObject& fill) {
  const Figure* figure = singleton<Figures>().find(fill);
  return figure ? std::optional(*figure) : std::nullopt;
}
