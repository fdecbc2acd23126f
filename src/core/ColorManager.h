// The named palette of the screens: numbers for text fields, texts for font tags.
#pragma once

#include <cstdint>

class DisplayObject;

namespace ColorManager {

// Packed as 0xRRGGBB without an alpha byte: 0xB90000 is red 185, green 0, blue 0. A number here
// and its text below are separate literals, so a changed shade must be edited in both places.
inline constexpr uint32_t TXT_COLOR_RED = 0xB90000;
inline constexpr uint32_t TXT_COLOR_RED_LIGHT = 0xE60000;
// A warm cream of red 255, green 241, blue 212, not pure white: text set in 0xFFFFFF will not
// match it.
inline constexpr uint32_t TXT_COLOR_WHITE = 0xFFF1D4;
// A dark reddish brown of red 83, green 14, blue 6, not pure black.
inline constexpr uint32_t TXT_COLOR_BLACK = 0x530E06;
inline constexpr uint32_t TXT_COLOR_GREEN = 0x5DB10A;
inline constexpr uint32_t TXT_COLOR_PURPLE = 0x9933FF;
inline constexpr uint32_t TXT_COLOR_BLUE = 0x00538D;
inline constexpr uint32_t TXT_COLOR_BLUE_LIGHT = 0x009EF8;
// The one number of this group without an HTML_COLOR text, so a font tag in this shade needs a new
// constant.
inline constexpr uint32_t TXT_COLOR_BLUE_2 = 0x165B9B;
inline constexpr uint32_t TXT_COLOR_ORANGE = 0xFF6204;
inline constexpr uint32_t TXT_COLOR_YELLOW = 0xFFEA00;
inline constexpr uint32_t TXT_COLOR_GRAY = 0x2F2F2F;
inline constexpr uint32_t TXT_COLOR_CYAN = 0x10FEC4;
inline constexpr uint32_t TXT_COLOR_PINK = 0xFF4105;
inline constexpr uint32_t TXT_COLOR_KHAKI_LIGHT = 0xE0CCA2;
inline constexpr uint32_t TXT_COLOR_GOLD = 0xD1AC00;
inline constexpr uint32_t TXT_COLOR_GOLD_LIGHT = 0xD1CD25;

// The case of the hex letters varies between entries. That makes no difference to the colour but
// does to a string comparison: "#2f2f2f" and "#2F2F2F" are unequal texts.
inline constexpr const char* HTML_COLOR_GRAY = "#2f2f2f";
inline constexpr const char* HTML_COLOR_WHITE = "#FFF1D4";
inline constexpr const char* HTML_COLOR_BLACK = "#530E06";
inline constexpr const char* HTML_COLOR_GREEN = "#5db10a";
inline constexpr const char* HTML_COLOR_PURPLE = "#9933FF";
inline constexpr const char* HTML_COLOR_BLUE = "#005a8d";
inline constexpr const char* HTML_COLOR_BLUE_LIGHT = "#009ef8";
inline constexpr const char* HTML_COLOR_ORANGE = "#ff6204";
inline constexpr const char* HTML_COLOR_RED = "#B90000";
inline constexpr const char* HTML_COLOR_RED_LIGHT = "#E60000";
inline constexpr const char* HTML_COLOR_YELLOW = "#ffea00";
inline constexpr const char* HTML_COLOR_CYAN = "#10fec4";
inline constexpr const char* HTML_COLOR_PINK = "#ff4105";
inline constexpr const char* HTML_COLOR_KHAKI_LIGHT = "#e0cca2";
inline constexpr const char* HTML__COLOR_GOLD = "#D1AC00";
inline constexpr const char* HTML__COLOR_GOLD_LIGHT = "#D1CD25";

// Equipment shades come as neighbouring pairs, the number first and then the same colour as text;
// keep both equal when changing one. This one repeats TXT_COLOR_BLACK as its own literal, so a
// change there does not reach it.
inline constexpr uint32_t EQUIPMENT_COLOR_BLACK = 0x530E06;
inline constexpr const char* EQUIPMENT_COLOR_HTML_BLACK = "#530E06";
// The light partner of the dark brown is the cream of TXT_COLOR_WHITE, not a lighter brown.
inline constexpr uint32_t EQUIPMENT_COLOR_BLACK_LIGHT = 0xFFF1D4;
inline constexpr const char* EQUIPMENT_COLOR_HTML_BLACK_LIGHT = "#FFF1D4";
inline constexpr uint32_t EQUIPMENT_COLOR_GREEN = 0x006600;
inline constexpr const char* EQUIPMENT_COLOR_HTML_GREEN = "#006600";
inline constexpr uint32_t EQUIPMENT_COLOR_GREEN_LIGHT = 0x00C800;
inline constexpr const char* EQUIPMENT_COLOR_HTML_GREEN_LIGHT = "#00C800";
inline constexpr uint32_t EQUIPMENT_COLOR_BLUE = 0x005A8D;
inline constexpr const char* EQUIPMENT_COLOR_HTML_BLUE = "#005A8D";
inline constexpr uint32_t EQUIPMENT_COLOR_BLUE_LIGHT = 0x009EF8;
inline constexpr const char* EQUIPMENT_COLOR_HTML_BLUE_LIGHT = "#009ef8";
inline constexpr uint32_t EQUIPMENT_COLOR_PURPLE = 0x9933FF;
inline constexpr const char* EQUIPMENT_COLOR_HTML_PURPLE = "#9933FF";
inline constexpr uint32_t EQUIPMENT_COLOR_PURPLE_LIGHT = 0xB265FF;
inline constexpr const char* EQUIPMENT_COLOR_HTML_PURPLE_LIGHT = "#B265FF";
inline constexpr uint32_t EQUIPMENT_COLOR_ORANGE = 0xCA3604;
inline constexpr const char* EQUIPMENT_COLOR_HTML_ORANGE = "#CA3604";
inline constexpr uint32_t EQUIPMENT_COLOR_ORANGE_LIGHT = 0xFF490B;
inline constexpr const char* EQUIPMENT_COLOR_HTML_ORANGE_LIGHT = "#FF490B";

// Both forms start with TXT_COLOR, unlike the HTML_COLOR texts above.
inline constexpr uint32_t TXT_COLOR_XINJIN_PINK = 0xFF41B5;
inline constexpr const char* TXT_COLOR_HTML_XINJIN_PINK = "#FF41B5";

// Turns the object into a flat dark-grey silhouette of itself, on top of the filters that it has.
void Colorjy(DisplayObject& object);

}  // namespace ColorManager
