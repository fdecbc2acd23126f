// A reward cell: the icon with its tip, the shortened name and the count.
#pragma once

#include "model/drop/DropItem.h"
#include "ui/base/RSprite.h"

class IconBox;

class ItemShow : public RSprite {
 public:
  static constexpr Size kSize{226, 90};

  // With `userShowType`, a player resource is laid out like an item.
  explicit ItemShow(const Ref<DropItem>& reward, int bigType = 1, int digitStyle = 0, bool userShowType = false,
                    bool isShowDesc = true, bool isShowIconBg = true);

  double width() const override { return kSize.width; }
  double height() const override { return kSize.height; }

  // The name field; empty without the description.
  const Ref<TextField>& text() const { return name_; }
  const std::string& str() const { return fullName_; }
  // For a cell that has the room.
  void showFullName();
  // For a frame narrower than the cell: the name ends `right` pixels from the cell's left edge, set smaller, and on two
  // lines where one would set it too small; where the count stands below it, on one line down to the readable least.
  // It is cut only where that cannot hold it.
  void keepNameLeftOf(double right);
  // The size that the name is set in, and setting it smaller: the names of one grid share the least of theirs.
  double nameSize() const;
  void setNameSize(double size);

 private:
  LabelStyle nameStyle(uint32_t color, double room) const;
  std::string nameFor(double room, double smallest) const;

  bool oneLine_ = false;
  std::string fullName_;
  Point nameAt_;  // Of the name's first line.
  double nameRoom_ = 0;
  Ref<TextField> name_;
};
