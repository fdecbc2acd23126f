// How a picture drawn from a text field is named: "text:" and the field's html, inside a font tag of the least size
// that the field sets it in. A journey finds the picture by its text, and a check of the screen reads its size.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class TextField;

namespace TextPicture {

std::string nameOf(const TextField& field);
// The size that `nameOf` wrote into a name, if it holds one.
std::optional<double> sizeIn(std::string_view name);

}  // namespace TextPicture
