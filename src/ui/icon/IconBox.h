// What all square icons share: the frame of a size class, the selection and the tap. It takes no input until asked.
#pragma once

#include "core/AdaptiveHandler.h"
#include "platform/display/InputEvents.h"
#include "ui/base/RSprite.h"
#include "ui/icon/IconSize.h"

class IconBox : public RSprite {
 public:
  using TapHandler = AdaptiveHandler<void(MouseEvent&), Takes<>, Takes<0>>;

  // The frame, or the icon alone without one; digits and highlight may reach beyond it.
  double width() const override { return side_; }
  double height() const override { return side_; }
  // Empty without a frame.
  const Ref<Bitmap>& bgImg() const { return frame_; }

  void setSelect(bool selected);
  // Runs for a press on the box whose release lies within 20 pixels of it.
  void setClickFunction(TapHandler onTap);

 protected:
  IconBox(const IconSize& size, double x, double y, bool showBg);

  const IconSize& sizeClass() const { return size_; }
  Rect iconArea() const;
  void fitToIconArea(DisplayObject& icon) const;
  // A tap shows the tip description that the owner has set, or else runs `factory`.
  void bindTips(TipsFactory factory);

 private:
  IconSize size_;
  double side_;
  Ref<Bitmap> frame_;
  Ref<Bitmap> selection_;
  UniqueHandle press_;
  UniqueHandle release_;
};
