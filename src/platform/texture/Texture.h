// A picture for the GPU layer: a view on a pixel buffer. It shares the buffer, so it follows changes to it, comes back
// by itself after a lost context, and is blank once the buffer is disposed. Memory goes with the last Ref.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/display/BitmapData.h"

class Canvas;
class DisplayObject;

// A part of a sheet, in the units of the sheet's texture.
struct TextureRegion {
  Rect area;
  // For a picture whose clear border was trimmed away: the whole picture, relative to what is left of it.
  std::optional<Rect> frame;
  bool turned = false;  // The area holds the picture turned a quarter clockwise.
  // Drawn into the picture, in the units of the whole upright picture, however the area holds it.
  DrawnWords words = {};
};

class Texture : public RefCounted {
 public:
  // `scale` is the buffer's pixels per unit.
  explicit Texture(Ref<BitmapData> pixels, double scale = 1);
  // A clear texture to draw into.
  Texture(double width, double height, double scale = 1);
  // A part of a texture that is neither trimmed nor turned itself.
  Texture(const Texture& sheet, const TextureRegion& region, std::string name = {});

  // Of the whole picture, trimmed border included.
  double width() const { return size_.width; }
  double height() const { return size_.height; }
  Size size() const { return size_; }
  // The region's name, or else the path that the pixels came from.
  const std::string& name() const;
  const Ref<BitmapData>& bitmapData() const { return pixels_; }
  // The words drawn into the picture (`BitmapData::words`), in its units: a buffer's own where the texture shows it
  // whole, a region's where it is a part of a sheet.
  const DrawnWords& words() const;

  // These change the buffer, and so every image that shows any part of it. The size stays.
  void refill(const BitmapData& from);
  void draw(Arg<DisplayObject> object, const Matrix& transform = {});
  void clear();

  // The whole picture, upright, in a buffer of its own.
  Ref<BitmapData> toBitmapData() const;
  // From 0 to 255.
  int alphaAt(Point point) const;
  // Draws a part of the picture, given in its units, onto `target`.
  void paint(Canvas& canvas, const Rect& part, const Rect& target, uint32_t tint = 0xFFFFFF) const;
  uint64_t stamp() const;

 private:
  Ref<BitmapData> pixels_;
  std::string name_;
  double scale_ = 1;
  Size size_;
  Rect content_;     // The part of the picture that has pixels.
  Matrix toPixels_;  // From the picture to the buffer.
  bool turned_ = false;
  std::shared_ptr<const DrawnWords> words_;  // None for most pictures.
};
