// The shared filters: outlines for texts over pictures, the grey of what is disabled, and a few tints.
#pragma once

#include "platform/display/Color.h"

namespace RFilter {

// The outlines differ in colour, blur and strength: a larger blur spreads the edge wider, a larger
// strength makes it denser. Being constants, they are shared by whatever uses them, so a change
// here shows everywhere.
inline constexpr GlowFilter BORDER_BLACK{.color = 0x000000, .blurX = 2, .blurY = 2, .strength = 6};
// The same edge as BORDER_BLACK at half the opacity.
inline constexpr GlowFilter BORDER_BLACK_50{.color = 0x000000, .alpha = 0.5, .blurX = 2, .blurY = 2, .strength = 6};
inline constexpr GlowFilter BORDER_BLACK_BOLD{.color = 0x000000, .blurX = 4, .blurY = 4, .strength = 6};
inline constexpr GlowFilter BORDER_WHITE{.color = 0xFFFFFF, .blurX = 3, .blurY = 3, .strength = 8};
inline constexpr GlowFilter BORDER_YELLOW{.color = 0xFFFF00, .blurX = 2, .blurY = 2, .strength = 6};
inline constexpr GlowFilter BORDER_RED_BOLD{.color = 0xFF0000, .blurX = 4, .blurY = 4, .strength = 10};
inline constexpr GlowFilter BORDER_PINK_BOLD{.color = 0xE6B27E, .blurX = 4, .blurY = 4, .strength = 10};
// Lifts a dark text off a dark plate without changing its colour.
inline constexpr GlowFilter GLOW_PALE{.color = 0xFFF1D4, .alpha = 0.85, .blurX = 4, .blurY = 4, .strength = 3};

// clang-format off
inline constexpr ColorMatrixFilter COLOR_MATRIX_BW{{0.3086, 0.6094, 0.082, 0, 0,
                                                    0.3086, 0.6094, 0.082, 0, 0,
                                                    0.3086, 0.6094, 0.082, 0, 0,
                                                    0,      0,      0,     1, 0}};
// Each row gives one output channel (red, green, blue, alpha) from the four input channels and a
// constant. Here the colours are halved, so 200 becomes 100, and alpha is kept.
inline constexpr ColorMatrixFilter COLOR_MATRIX_BLACK{{0.5, 0,   0,   0, 0,
                                                       0,   0.5, 0,   0, 0,
                                                       0,   0,   0.5, 0, 0,
                                                       0,   0,   0,   1, 0}};
// Keeps red and halves green and blue, so a grey of 200, 200, 200 turns into 200, 100, 100.
inline constexpr ColorMatrixFilter COLOR_MATRIX_RED{{1, 0,   0,   0, 0,
                                                     0, 0.5, 0,   0, 0,
                                                     0, 0,   0.5, 0, 0,
                                                     0, 0,   0,   1, 0}};
// Adds 0.8 of green to red and 0.75 of blue to green: 100, 100, 100 becomes 180, 175, 100, a warm
// tint. Sums above 255 are cut off there.
inline constexpr ColorMatrixFilter COLOR_MATRIX_LIGHT{{1, 0.8, 0,    0, 0,
                                                       0, 1,   0.75, 0, 0,
                                                       0, 0,   1,    0, 0,
                                                       0, 0,   0,    1, 0}};
// clang-format on

}  // namespace RFilter
