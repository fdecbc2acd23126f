// One start point of the picker: the tile of its option in a frame, with a second frame while it is selected.
#pragma once

#include "ui/base/RSprite.h"

namespace feeder {

class SelectPointItem : public RSprite {
 public:
  static constexpr Size kSize{125, 125};

  SelectPointItem(int key, int cell);

  double width() const override { return kSize.width; }
  double height() const override { return kSize.height; }
  int index() const { return cell_; }
  bool select() const { return selected_; }
  void setSelect(bool selected);

  // The tile after "kuai/" that stands for an option.
  static std::string tileOf(int key);

 private:
  int cell_;
  bool selected_ = false;
  Ref<Bitmap> frame_;
};

}  // namespace feeder
