// The measures, standard texts and stacking of tip pieces.
#pragma once

#include "platform/text/TextField.h"
#include "ui/tips/TipsLine.h"

struct MatterTb;

namespace TipsElementsTools {

inline constexpr int ELEMENTS_WIDTH = 380;
inline constexpr int TIPS_BG_PADDING = 10;    // Inside the background, and between its blocks.
inline constexpr int TIPS_GAME_PADDING = 15;  // Above and below the background.

Ref<TextField> getTitleTxt(std::string html, double size = 24);
// Word-wrapped; a width of 0 means the column's.
Ref<TextField> getWhiteTxt(std::string html, double size = 24, double width = 0);
Ref<TipsLine> getTipsLine(double x = 0, double y = 0, double width = ELEMENTS_WIDTH);

// Each object goes just below the one before it. With `autoY` the first goes to the top.
void sortObjectY(const std::vector<Ref<DisplayObject>>& objects, bool autoY = false);
// The same, but a text field counts only as high as its text.
void sortTxtY(const std::vector<Ref<DisplayObject>>& objects, bool autoY = false);

bool equipHasGemInfo(const MatterTb& item);

}  // namespace TipsElementsTools
