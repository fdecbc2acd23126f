/*
 * Cuts the texture into three columns and three rows and paints the nine cells one by one. Each
 * axis has four cuts, once in the texture and once in the box, and a cell is the space between
 * neighbouring cuts.
 */
#include "platform/texture/Scale9Image.h"

#include <algorithm>
#include <array>

namespace {

using Cuts = std::array<double, 4>;

// Where the cuts of one axis fall at another length. Borders that do not fit shrink alike.
Cuts stretched(const Cuts& cuts, double length) {
  // Cuts 0, 10, 30, 40 at length 100 become 0, 10, 90, 100: the borders keep their 10 and the
  // middle grows. At length 10 the borders need 20, so the factor is 0.5 and the cuts are 0, 5, 5,
  // 10, with no middle left.
  const double last = cuts[3] - cuts[2];
  const double factor = cuts[1] + last > length ? length / (cuts[1] + last) : 1;
  return {0, cuts[1] * factor, length - last * factor, length};
}

Rect cell(const Cuts& across, const Cuts& down, int column, int row) {
  return {across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]};
}

}  // namespace

Scale9Image::Scale9Image(Ref<Texture> texture, const Rect& middle) : Image(std::move(texture)), middle_(middle) {}

// Changes the box instead of scaling the object, which would stretch the corners too.
void Scale9Image::setWidth(double width) { setBox({std::max(width, 0.0), contentBounds().height}); }

void Scale9Image::setHeight(double height) { setBox({contentBounds().width, std::max(height, 0.0)}); }

void Scale9Image::paint(Canvas& canvas) const {
  if (!texture()) return;
  const Rect whole(0, 0, texture()->width(), texture()->height());
  // A middle that lies outside the texture counts as the whole of it, which leaves no borders and
  // stretches everything.
  const Rect middle = middle_.intersects(whole) ? middle_.intersected(whole) : whole;
  const Cuts across{0, middle.x, middle.right(), whole.width};
  const Cuts down{0, middle.y, middle.bottom(), whole.height};
  const Cuts shownAcross = stretched(across, contentBounds().width);
  const Cuts shownDown = stretched(down, contentBounds().height);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      texture()->paint(canvas, cell(across, down, column, row), cell(shownAcross, shownDown, column, row), color());
    }
  }
}
