// The inn's background on the GPU layer: the picture of its star grade and, for some grades, a back picture that
// bobs gently behind it.
#pragma once

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"

class CImage3D;

namespace newHotel {

class HotelBg3D : public CSprite3D, public IGpuStageBox {
 public:
  static constexpr double MOVE_Y = 6;

  HotelBg3D() : CSprite3D(false) {}

  void SSStart();
  void update(int id);
  void dispose() override;

  int shown() const { return id_; }
  const Ref<CImage3D>& back() const { return back_; }
  const Ref<CImage3D>& front() const { return front_; }

 private:
  void fitWidth(CImage3D& picture);
  void backLoaded(CImage3D& picture);

  Ref<CImage3D> back_;
  Ref<CImage3D> front_;
  double backRest_ = 0;
  int id_ = 0;
};

}  // namespace newHotel
