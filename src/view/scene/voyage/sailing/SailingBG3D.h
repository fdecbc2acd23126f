// The endless sea behind the sailing ships: three copies of one backdrop, 750 pixels apart, scrolling left by two
// pixels a frame, each taken to the far right once it has left the screen.
#pragma once

#include <array>

#include "gpu/base/CSprite3D.h"

class CImage3D;
class CImageTextture3D;

class SailingBG3D : public CSprite3D {
 public:
  static constexpr double kSpan = 750;
  static constexpr double kSpeed = 2;

  explicit SailingBG3D(const CImage3D& backdrop);

  void start();
  void stop() { scroll_.cancel(); }
  // One frame's move.
  void step();
  void dispose() override;

  double copyX(int index) const;

 private:
  std::array<Ref<CImageTextture3D>, 3> copies_;
  UniqueHandle scroll_;
};
