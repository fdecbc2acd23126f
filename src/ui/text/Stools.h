// Small helpers for showing other players: the colour of a name, an alliance job, a text in a fixed column.
#pragma once

#include "platform/text/TextField.h"

namespace Stools {

// A quality colour number, 2 to 5.
int getUserColorByLevel(int level);
// Empty for a job that the table lacks.
std::string getJobByJobId(int jobId);
// A text that comes out 90 pixels high or more is set smaller.
Ref<TextField> setTxt(double width = 100, double x = 0, double y = 0, std::string html = {}, uint32_t color = 0x000000,
                      double size = 24, TextAlign align = TextAlign::Center, bool underline = false,
                      bool multiline = false, bool bold = false);

}  // namespace Stools
