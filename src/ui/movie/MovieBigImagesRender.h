// Shows the frames of an image sheet, each upright and in its place within the whole frame.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"
#include "ui/movie/IMovieRender.h"
#include "ui/sheet/FrameDate.h"

class MovieBigImagesRender : public RSprite, public IMovieRender {
 public:
  // With `showCenter`, the middle of the whole frame lies on the origin.
  explicit MovieBigImagesRender(bool showCenter = false);

  void dispose() override;

  void setData(std::vector<FrameDate> frames) { frames_ = std::move(frames); }
  void show(int frame) override;
  void clear() override;

  // Those of the whole frame shown.
  double width() const override { return size_.width; }
  double height() const override { return size_.height; }

 private:
  bool showCenter_;
  std::vector<FrameDate> frames_;
  Size size_;
  Ref<Bitmap> picture_;
};
