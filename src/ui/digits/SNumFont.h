// A text drawn into one picture from a sheet whose regions are named after single characters.
#pragma once

#include <string>

#include "platform/display/Bitmap.h"

class CBigImages;

class SNumFont : public Bitmap {
 public:
  // A character without a region is skipped.
  SNumFont(const std::string& text, Arg<CBigImages> sheet);
};
