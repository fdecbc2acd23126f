// A drop record as a text in the colour of its grade.
#pragma once

#include <string>

#include "model/drop/DropRecord.h"

// A drop that cannot be shown gives the empty text.
namespace RTools {

// `colorWhite` takes the colours for dark backgrounds.
std::string dropToText(const DropRecord& drop, bool autoColor = true, bool colorWhite = true);
std::string dropListToText(const DropList& drops, bool autoColor = true, bool colorWhite = true);
std::string dropToName(const DropRecord& drop, bool autoColor = true, bool isTips = false);

}  // namespace RTools
