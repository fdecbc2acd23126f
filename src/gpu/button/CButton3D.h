// A push button of three pictures. After a click it ignores further ones for a moment.
#pragma once

#include <any>

#include "core/AdaptiveHandler.h"
#include "gpu/base/CImageLayer.h"

class CButton3D : public CImageLayer {
 public:
  using ClickHandler = AdaptiveHandler<void(CButton3D&), Takes<0>, Takes<>>;

  // Without a disabled picture the down one serves. With a hit area, presses on its clear pixels are ignored.
  CButton3D(Ref<Texture> up, Ref<Texture> down, Ref<Texture> disabled, ClickHandler onClick = {},
            Ref<PixelHitArea> hitArea = nullptr);
  void dispose() override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);  // Disabled, it shows its disabled picture and takes no touch.

  Duration delayed = 700ms;  // The cooling time.
  bool sound = true;
  int moveClickNum = 0;  // Above 0, a finger that moves this far makes no click.
  std::any data;         // For the owner.

 private:
  enum Look { GOTO_OUT, GOTO_OVER, GOTO_DISABLE };

  void beginPress(Point local);
  void endPress(Point local);

  std::array<Ref<Texture>, 3> looks_;
  ClickHandler onClick_;
  Ref<PixelHitArea> solid_;
  bool enabled_ = true;
  std::optional<Point> pressedAt_;
  UniqueHandle restore_;
  UniqueHandle cooling_;
};
