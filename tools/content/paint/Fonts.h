// The typefaces that the sample art is lettered in.
#pragma once

#include <QString>

namespace content {

inline const QString kBrushFamily = "LXGW WenKai";
inline const QString kEmojiFamily = "Noto Color Emoji";

// Throws when a typeface is not installed, since pictures lettered in another would stay in the cache.
void requireFonts();

}  // namespace content
