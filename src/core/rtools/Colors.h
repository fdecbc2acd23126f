// The colour of a quality grade (1 plain to 7 gold). Each kind of background has a table of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace RTools {

// Names on light panels.
uint32_t getTFColor(int grade);
std::string getTFColorHtml(int grade);
// Names on dark backgrounds.
std::string getTFColorHtml2(int grade);
// The table for light panels when `black`, else the one for dark backgrounds.
std::string getHTMLColor(int grade, bool black = true);
// Names inside the server's markup.
std::string getHTMLColor_2(int grade);
// Names inside tip boxes.
uint32_t getTipsTFColor(int grade);
std::string getTipsTFColorHtml(int grade);

// The grade that a player level is shown in, and that grade's html colour on a light panel.
int getLevelGrade(int level);
std::string getLevelColor(int level);

// The brightness of a text colour 0xRRGGBB as the eye weighs it, 0 to 255.
double inkBrightness(uint32_t color);
// Whether a text colour is too dark to read on a dark plate without help. Of "#rrggbb" or 0xRRGGBB.
bool isDarkInk(uint32_t color);
bool isDarkInk(std::string_view htmlColor);

// The colour word of a grade; empty when the language has none for it.
std::string getColorText(int grade);

}  // namespace RTools
