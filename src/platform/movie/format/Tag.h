// The codes of the movie tags that are read. All others are skipped.
#pragma once

namespace Movie::Tag {

enum : int {
  kEnd = 0,
  kShowFrame = 1,
  kShape = 2,
  kPlace = 4,
  kRemove = 5,
  kJpegBody = 6,
  kJpegTables = 8,
  kLossless = 20,
  kJpeg = 21,
  kShape2 = 22,
  kPlace2 = 26,
  kRemove2 = 28,
  kShape3 = 32,
  kJpegWithAlpha = 35,
  kLosslessWithAlpha = 36,
  kTextField = 37,
  kSprite = 39,
  kFrameLabel = 43,
  kExports = 56,
  kPlace3 = 70,
  kSymbols = 76,
  kShape4 = 83,
  kJpegWithDeblocking = 90,
  kFontFile = 91,
  // The words drawn into a picture: its id, then the words as a sheet's description gives them ("x,y,w,h,letters ...").
  kWords = 1000,
};

}  // namespace Movie::Tag
