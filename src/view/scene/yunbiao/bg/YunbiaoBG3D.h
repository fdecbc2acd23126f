// The escort road's landscape on the GPU layer: three copies of one picture side by side that scroll to the left
// without end, each taking its turn at the right once it has left the screen.
#pragma once

#include <array>

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"

class CImageTextture3D;
class CTextture;

namespace yunbiao {

class YunbiaoBG3D : public CSprite3D, public IGpuStageBox {
 public:
  static constexpr double kCopyWidth = 1250;
  static constexpr double kStep = 2;

  YunbiaoBG3D() : CSprite3D(false) {}

  void SSStart();
  void start();
  void stop();
  void dispose() override;

  // One frame of scrolling.
  void scroll();
  bool hasImages() const { return static_cast<bool>(images_[0]); }
  std::array<double, 3> positions() const;

 private:
  void place();

  Ref<CTextture> texture_;
  std::array<Ref<CImageTextture3D>, 3> images_;
  UniqueHandle frames_;
};

}  // namespace yunbiao
