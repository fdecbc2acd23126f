// Shows a nine-slice picture at any size:
//
//   addAt<GridBitmapShape>({20, 90}, sheet->getBitmapData("row_bg"), Size{430, 104}, Padding(20));
#pragma once

#include "platform/display/Bitmap.h"
#include "ui/grid9/GridBitmapData.h"

class GridBitmapShape : public Bitmap {
 public:
  // Shows nothing until `draw`.
  explicit GridBitmapShape(GridBitmapData slices = {}) : gridBitmapData(std::move(slices)) {}
  GridBitmapShape(Ref<BitmapData> picture, Size size, const Padding& padding = kDefaultPadding);

  void dispose() override;

  // 0 for a side means the picture's own.
  void draw(double width = 0, double height = 0);

  GridBitmapData gridBitmapData;  // A change shows at the next `draw`.
};
