// The look of a run of text.
#pragma once

#include <cstdint>
#include <string>

enum class TextAlign { Left, Center, Right };

struct TextFormat {
  bool operator==(const TextFormat&) const = default;

  double size = 12;
  uint32_t color = 0x000000;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  TextAlign align = TextAlign::Left;
  double leading = 0;  // Extra space between lines.
  double letterSpacing = 0;
  std::string font;  // Empty, or a family that is not there: the default font.
};
