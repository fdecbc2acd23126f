// Colours are 0xRRGGBB, or 0xAARRGGBB where a name says `argb`. Here are the ways of changing them when drawing.
#pragma once

#include <array>
#include <cstdint>
#include <variant>

// `Layer` draws a subtree apart first, so that `Erase` children cut holes in it alone. `None` ignores alpha.
enum class BlendMode : uint8_t { Normal, None, Add, Screen, Multiply, Layer, Erase };

// Each channel is multiplied, then has an offset (-255 to 255) added.
struct ColorTransform {
  static constexpr ColorTransform tint(uint32_t color) {
    return {(color >> 16 & 255) / 255.f, (color >> 8 & 255) / 255.f, (color & 255) / 255.f};
  }
  bool operator==(const ColorTransform&) const = default;

  float red = 1, green = 1, blue = 1, alpha = 1;
  float redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
};

// A small blur with a great strength makes an outline.
struct GlowFilter {
  bool operator==(const GlowFilter&) const = default;

  uint32_t color = 0xFF0000;
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
  double offsetX = 0;  // An offset makes it a drop shadow.
  double offsetY = 0;
};

struct BlurFilter {
  bool operator==(const BlurFilter&) const = default;

  double blurX = 4;
  double blurY = 4;
  int quality = 1;
};

// Four rows (red, green, blue, alpha) of five numbers; the fifth is an offset from -255 to 255.
struct ColorMatrixFilter {
  bool operator==(const ColorMatrixFilter&) const = default;

  std::array<double, 20> matrix{};
};

using Filter = std::variant<GlowFilter, BlurFilter, ColorMatrixFilter>;

constexpr GlowFilter outlineFilter(uint32_t color = 0x000000) {
  return {.color = color, .blurX = 3, .blurY = 3, .strength = 8};
}
