// The two looks of a choosable row or box, stretched once and shared by a whole list.
#pragma once

#include "platform/display/BitmapData.h"

struct RowBackgrounds {
  Ref<BitmapData> normal;
  Ref<BitmapData> selected;
};
