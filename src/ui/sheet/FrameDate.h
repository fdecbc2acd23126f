// One animation frame of an image sheet.
#pragma once

#include <string>

#include "platform/base/Ref.h"

class BitmapData;

struct FrameDate {
  Ref<BitmapData> bitmapdata;  // As the pixels lie in the sheet: trimmed, and turned if `rotated`.
  int x = 0;                   // Where the upright pixels lie in the whole frame.
  int y = 0;
  int width = 0;  // Of the whole frame.
  int height = 0;
  std::string name;
  bool rotated = false;
};
