// A picture that stretches to any size while its corners keep their shape.
#pragma once

#include "platform/base/Ref.h"
#include "ui/grid9/Padding.h"

class BitmapData;

class GridBitmapData {
 public:
  GridBitmapData() = default;
  GridBitmapData(Ref<BitmapData> picture, const Padding& padding) { bind(std::move(picture), padding); }

  void bind(Ref<BitmapData> picture, const Padding& padding);
  bool isBound() const { return static_cast<bool>(picture_); }

  // New pixels of that size; 0 for a side means the picture's own. Corners that do not fit shrink.
  Ref<BitmapData> stretched(int width, int height) const;
  // The same, shared by everything that shows this picture at this size while any of it lives: rows of a list that
  // show one background are stretched once, and make one texture. Not to be drawn into.
  Ref<BitmapData> shown(int width, int height) const;

 private:
  Ref<BitmapData> picture_;
  Padding padding_;
};

namespace RTools {

Ref<BitmapData> getGrid9BitmapData(Ref<BitmapData> picture, int width, int height,
                                   const Padding& padding = kDefaultPadding);

}  // namespace RTools
