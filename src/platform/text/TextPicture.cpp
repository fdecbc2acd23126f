/*
 * Puts a field's least size at the head of a picture's name and reads it back from there; both
 * functions share kOpening, so they change together.
 */
#include "platform/text/TextPicture.h"

#include <charconv>

#include "platform/data/Strings.h"
#include "platform/text/TextField.h"

namespace {

constexpr std::string_view kOpening = "text:<font size=\"";

}  // namespace

std::string TextPicture::nameOf(const TextField& field) {
  return concat(kOpening, field.smallestSize(), "\">", field.html(), "</font>");
}

std::optional<double> TextPicture::sizeIn(std::string_view name) {
  if (!name.starts_with(kOpening)) return std::nullopt;
  // The number now comes first, and from_chars stops at the quote after it.
  name.remove_prefix(kOpening.size());
  double size = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), size);
  if (error != std::errc() || end == name.data() || *end != '"') return std::nullopt;
  return size;
}
