/*
 * Shows a picture that lies somewhere in a shared pixel buffer, perhaps trimmed or turned there.
 * The constructors work out `toPixels_`, which leads from the picture's units to buffer pixels,
 * and `content_`, the part of the picture with pixels behind it. Writing, reading and painting go
 * through both, which keeps them to the picture's own area of a sheet.
 */
#include "platform/texture/Texture.h"

#include <algorithm>
#include <cmath>

#include "platform/display/BitmapData.h"
#include "platform/display/Canvas.h"
#include "platform/render/Projection.h"

namespace {

Ref<BitmapData> clearBuffer(double width, double height) {
  const Rect box = enclosingPixels({0, 0, width, height});
  return make<BitmapData>(static_cast<int>(box.width), static_cast<int>(box.height));
}

}  // namespace

Texture::Texture(Ref<BitmapData> pixels, double scale)
    : pixels_(std::move(pixels)),
      scale_(scale),
      size_(pixels_->width() / scale, pixels_->height() / scale),
      content_(0, 0, size_.width, size_.height),
      toPixels_(Matrix::scaling(scale, scale)) {
  // The words are copied here, so words that the buffer gains later do not show up in `words()`.
  if (pixels_->words().empty()) return;
  DrawnWords words;
  const Matrix toUnits = toPixels_.inverted();
  for (const DrawnWord& word : pixels_->words()) words.push_back({toUnits.map(word.box), word.letters, word.text});
  words_ = std::make_shared<const DrawnWords>(std::move(words));
}

Texture::Texture(double width, double height, double scale)
    : Texture(clearBuffer(width * scale, height * scale), scale) {}

Texture::Texture(const Texture& sheet, const TextureRegion& region, std::string name)
    : pixels_(sheet.pixels_), name_(std::move(name)), scale_(sheet.scale_), turned_(region.turned) {
  const Rect& area = region.area;
  const Size upright = turned_ ? Size(area.height, area.width) : area.size();
  const Rect frame = region.frame.value_or(Rect(0, 0, upright.width, upright.height));
  // Turned, a point x, y lands at right - y, top + x. For an area at 10, 20 of 30 by 40, the
  // upright picture is 40 by 30 and its top left corner lands at 40, 20, the area's top right.
  const Matrix toArea = turned_ ? Matrix{0, 1, -1, 0, area.right(), area.y} : Matrix::translation(area.x, area.y);
  // A frame that starts at -5, -3 puts the picture's point 5, 3 on the corner of what trimming
  // left.
  const Matrix toSheet = Matrix::translation(frame.x, frame.y).then(toArea);
  size_ = frame.size();
  content_ = toSheet.inverted().map(area.intersected(sheet.content_));
  toPixels_ = toSheet.then(sheet.toPixels_);
  if (!region.words.empty()) words_ = std::make_shared<const DrawnWords>(region.words);
}

const DrawnWords& Texture::words() const {
  static const DrawnWords kNone;
  return words_ ? *words_ : kNone;
}

const std::string& Texture::name() const { return name_.empty() ? pixels_->source() : name_; }

void Texture::refill(const BitmapData& from) {
  // Clearing would wipe the source if it is this same buffer.
  if (&from == pixels_.get()) return;
  clear();
  const Rect area = toPixels_.map(content_);
  pixels_->copyPixels(from, {0, 0, area.width, area.height}, area.topLeft());
}

void Texture::draw(Arg<DisplayObject> object, const Matrix& transform) {
  pixels_->draw(object, transform.then(toPixels_), {.clip = toPixels_.map(content_)});
}

void Texture::clear() { pixels_->fillRect(toPixels_.map(content_), 0); }

Ref<BitmapData> Texture::toBitmapData() const {
  const Ref<BitmapData> picture = clearBuffer(width(), height());
  picture->draw(*pixels_, toPixels_.inverted(), {.clip = content_});
  picture->setSource(name());
  return picture;
}

int Texture::alphaAt(Point point) const {
  if (!content_.contains(point)) return 0;
  // The middle of the pixel keeps off its edges: in a turned picture y = 0 maps to the area's
  // right edge, one column too far, while 0.5 falls in the last column.
  const Point middle = Point(std::floor(point.x * scale_) + 0.5, std::floor(point.y * scale_) + 0.5) * (1 / scale_);
  const Point at = toPixels_.map(middle);
  return pixels_->pixel(static_cast<int>(at.x), static_cast<int>(at.y)) >> 24;
}

void Texture::paint(Canvas& canvas, const Rect& part, const Rect& target, uint32_t tint) const {
  const Rect shown = part.intersected(content_);
  if (shown.isEmpty()) return;
  const double across = target.width / part.width;
  const double down = target.height / part.height;
  // Scaled by the whole part, not by what is shown of it, so a trimmed border stays as a gap in
  // the target.
  const Matrix toTarget{across, 0, 0, down, target.x - part.x * across, target.y - part.y * down};
  canvas.drawPixels(*pixels_, toPixels_.map(shown), toTarget.map(shown), {.tint = tint, .turned = turned_});
}

uint64_t Texture::stamp() const { return pixels_->stamp(); }
