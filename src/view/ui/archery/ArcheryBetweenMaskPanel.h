// The bird store's experience bar: a fill seen through a sliding mask, with an arrow at its end and "count/total".
#pragma once

#include "ui/base/RSprite.h"

class Bitmap;
class CBigImages;
class Shape;
class TextField;

class ArcheryBetweenMaskPanel : public RSprite {
 public:
  // The width of the fill that always shows.
  static constexpr double kAlwaysShown = 17;
  static constexpr double kMaskFrom = -580;

  ArcheryBetweenMaskPanel();
  void dispose() override;

  void initPanel(Arg<CBigImages> sheet);
  void updateData(int count, int total);

  // The width the mask has moved by for that standing; 0 for a total of 0.
  static int filled(int count, int total, double fillWidth);

 private:
  Ref<Bitmap> fill_;
  Ref<Shape> mask_;
  Ref<DisplayObject> arrow_;
  Ref<TextField> text_;
};
