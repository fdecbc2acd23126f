// The fonts that text fields can use.
#pragma once

#include <optional>
#include <string>

#include "platform/data/Bytes.h"

namespace Fonts {

// Takes in a TrueType or OpenType font and returns its family name.
std::optional<std::string> add(Bytes file);
void setDefault(const std::string& family);
bool has(const std::string& family);

}  // namespace Fonts
