// The eleven styles of drawn digits, for the classic display and the GPU layer alike.
#pragma once

#include <string>

#include "platform/base/Ref.h"

class GlyphSet;

struct DigitStyle {
  std::string strip;  // Its asset path.
  int glyphWidth;
  int glyphHeight;
  std::string characters;
};

// Both throw for a style outside 0 to 10.
namespace CBmpNumLoadConfig {

const DigitStyle& style(int style);
// The style's glyphs, shared for the whole run. The first call starts loading the strip; they are blank until it is in.
Ref<GlyphSet> glyphs(int style);
// Lets go of every style's glyphs, as a new process has none: the next call loads its strip again. Numbers already
// shown keep the glyphs they have.
void forgetGlyphs();

}  // namespace CBmpNumLoadConfig
