// The measures of the icon boxes' size classes. All are squares.
#pragma once

struct IconSize {
  // Classes 1 to 6; any other number is class 1.
  static IconSize of(int bigType);
  // With the further class 7.
  static IconSize ofDrop(int bigType);
  // With the further class 0, which has a quality background in place of a frame.
  static IconSize ofSkill(int bigType);

  double iconSide() const { return side - 2 * inset; }

  const char* frame;  // A region of the tool bar's sheet, or none.
  double side;
  double inset;
  const char* movie;
  double movieSide;
  int selectImage;  // The number in its file name.
  double selectSide;
};
