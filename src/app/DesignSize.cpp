#include "app/DesignSize.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLayoutWidth = 1024;
constexpr int kTallHeight = 768;
constexpr int kLowHeight = 640;

}  // namespace

DesignSize DesignSize::forScreen(int width, int height) {
  DesignSize size{.longSide = std::max({width, height, 1}), .shortSide = std::max(std::min(width, height), 1)};
  size.height = size.shortSide >= kTallHeight ? kTallHeight : kLowHeight;
  const double shortSide = size.shortSide;
  size.width = static_cast<int>(size.longSide * (size.height / shortSide));
  // Rounded up, so that the design box never leaves a gap at the screen's edge.
  size.scale = std::ceil(shortSide / size.height * 100) / 100;
  size.offsetX = (size.width - kLayoutWidth) / 2;
  size.offsetY = (size.height - kTallHeight) / 2;
  return size;
}
