// The fonts that text fields can use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/Bytes.h"

class MappedFile;
struct TextFormat;

namespace Fonts {

// Takes in a TrueType or OpenType font and returns its family name.
std::optional<std::string> add(Bytes file);
// The same for a font that lies in a mapped file, which it keeps: only the parts of the font that text uses are read.
std::optional<std::string> add(MappedFile file, ByteView font);
void setDefault(const std::string& family);
// Sets up the faces of these sizes of the default font now, on this thread, where text would otherwise pay for each
// size the first time it is laid out (about a millisecond). Call it from the loop thread.
void prepare(const std::vector<TextFormat>& formats);
bool has(const std::string& family);

}  // namespace Fonts
