#include "ui/text/RTextField.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextPicture.h"
#include "ui/tips/CTips.h"

namespace {

constexpr int kPictureMargin = 2;
constexpr double kSmallestShare = 0.75;  // Of the two-line size, for a text that two lines of it cannot hold.
constexpr int kWholeTextTipWidth = 360;

AutoSize anchorOf(TextAlign align) {
  if (align == TextAlign::Left) return AutoSize::Left;
  return align == TextAlign::Center ? AutoSize::Center : AutoSize::Right;
}

// Whether wrapping has broken a word between two lines, as a word wider than the box is.
bool breaksAWord(const TextField& field) {
  int index = 0;  // The layout counts 16-bit units.
  char32_t previous = U' ';
  double previousY = 0;
  for (const char32_t character : toCodePoints(field.text())) {
    const double y = field.charBounds(index).y;
    if (character != U' ' && previous != U' ' && y > previousY) return true;
    previous = character;
    previousY = y;
    index += character > 0xFFFF ? 2 : 1;
  }
  return false;
}

bool takesTaps(const DisplayObject& object) {
  return object.hasListener(Mouse::kDown.name) || object.hasListener(TextField::kLink.name);
}

// Whether something that the label stands on answers a tap itself, as a row or a card with a tip of its own. The
// layers hear every press of the screen, and answer none for the label.
bool standsOnATaker(const DisplayObject& label) {
  for (Sprite* above = label.parent(); above && !GameManager::isLayer(above); above = above->parent()) {
    if (takesTaps(*above) || above->hasListener(Mouse::kClick.name) || CTips::getCTips(above)) return true;
  }
  return false;
}

// A container held while it opens or waits, as a dialog sliding in, takes input again when that ends.
bool inputTurnedOffAbove(const DisplayObject& label) {
  for (const Sprite* above = label.parent(); above; above = above->parent()) {
    if (!above->mouseChildren() && above->childrenOffReason() != InputOff::kHeld) return true;
  }
  return false;
}

}  // namespace

namespace RTextField {

// A label cut to its room shows its whole text in a tip, unless it stands on something that takes the tap itself,
// such as a row or a name plate that opens the card with the whole name, or where its container takes no input.
Action offerWholeText(const Ref<TextField>& field, std::function<std::string()> whole) {
  const auto wholeText = [field = field.get(), whole = std::move(whole)] { return whole ? whole() : field->text(); };
  const auto bind = [field = field.get(), wholeText] {
    const bool shortened = field->isCut() || wholeText() != field->text();
    // On a taker, the label leaves the tap to it: a tip of the label's own would keep the tap from it.
    if (!shortened || inputTurnedOffAbove(*field) || standsOnATaker(*field)) {
      if (!CTips::getCTips(field)) return;
      CTips::delBinding(field);
      field->setMouseEnabled(false);
      return;
    }
    if (CTips::getCTips(field)) return;
    CTips::binding(field, [field, wholeText]() -> Ref<DisplayObject> {
      if (takesTaps(*field) || standsOnATaker(*field)) return nullptr;
      return CTips::CreateRTipsText(escapeHtml(wholeText()), kWholeTextTipWidth);
    });
  };
  field->on(TextField::kCut, bind);
  field->on(DisplayObject::kAddedToStage, bind);
  bind();
  return bind;
}

Ref<TextField> label(Point position, std::string html, const LabelStyle& style) {
  auto field = make<TextField>(TextFormat{
      .size = style.size, .color = style.color, .bold = style.bold, .align = style.align, .leading = style.leading});
  field->setMouseEnabled(style.links);
  if (style.outline) field->setFilter(*style.outline);
  // The box then shrinks or grows to its text about the edge, or the middle, that the alignment names.
  field->setPosition(position);
  field->setWidth(style.width);
  field->setWordWrap(style.wrap && style.width > 0);
  const double least = style.least > 0 ? style.least : TextField::kReadableSize;
  if (!style.wrap) field->setShrinkWidth(style.width, least);
  if (style.wrap && style.width > 0) field->setShrinkHeight(style.height, least);
  field->setAutoSize(anchorOf(style.align));
  field->setHtml(html);
  if (style.width > 0 && (!style.wrap || style.height > 0) && !style.links) offerWholeText(field);
  if (style.twoLinesBelow <= 0 || style.wrap || style.width <= 0) return field;
  field->setShrinkWidth(0);
  const double lineWidth = field->textWidth(), lineHeight = field->textHeight();
  // One line is set smaller to a whole size, which may lie a little below the share of its width.
  if (std::floor(style.size * std::min(1.0, style.width / lineWidth)) >= style.twoLinesBelow) {
    field->setShrinkWidth(style.width, least);
    return field;
  }
  LabelStyle lines = style;
  lines.size = style.twoLinesBelow;
  lines.wrap = true;
  lines.twoLinesBelow = 0;
  const auto first = label(position, html, lines);
  auto pair = first;
  // A word too long for half of the text would break it onto a third line, below the room, and one too long for the
  // room would be broken in its middle: such a text is set a little smaller still, so that it keeps to two whole words.
  const double leastOfTwo = std::max(style.twoLinesBelow * kSmallestShare, least);
  while ((pair->numLines() > 2 || breaksAWord(*pair)) && lines.size - 1 >= leastOfTwo) {
    lines.size -= 1;
    pair = label(position, html, lines);
  }
  // A text that no size down to the least keeps to two lines of whole words takes the one line of the common rule.
  if (pair->numLines() > 2 || breaksAWord(*pair)) {
    field->setShrinkWidth(style.width, least);
    return field;
  }
  pair->setY(position.y + (lineHeight - pair->textHeight()) / 2);
  return pair;
}

Ref<TextField> nameOnDark(Point position, std::string_view name, std::string_view color, LabelStyle style) {
  if (RTools::isDarkInk(color)) style.outline = RFilter::GLOW_PALE;
  return label(position, RTools::plainInColor(name, color), style);
}

Ref<TextField> nameOnDark(Point position, std::string_view name, uint32_t color, LabelStyle style) {
  style.color = color;
  if (RTools::isDarkInk(color)) style.outline = RFilter::GLOW_PALE;
  return label(position, escapeHtml(name), style);
}

std::string nameWithin(std::string_view name, int num, double room, double size, double smallest) {
  const double measured = smallest > 0 ? std::min(smallest, size) : size;
  const auto whole = make<TextField>(TextFormat{.size = measured});
  whole->setText(std::string(name));
  return whole->textWidth() <= room ? std::string(name) : RTools::getTxtLenToShrinkage(name, num);
}

std::string nameWithin(std::string_view name, int num, const LabelStyle& style) {
  if (style.twoLinesBelow <= 0) return nameWithin(name, num, style.width, style.size);
  const auto whole = label({}, escapeHtml(name), style);
  const bool kept = whole->numLines() <= 2 && !breaksAWord(*whole) && !whole->isCut();
  return kept ? std::string(name) : RTools::getTxtLenToShrinkage(name, num);
}

std::string downwards(std::string_view text) {
  std::string lines;
  bool first = true;
  for (const char32_t c : toCodePoints(text)) {
    if (!first) lines += "<br>";
    first = false;
    if (c != U' ') lines += escapeHtml(fromCodePoint(c));
  }
  return lines;
}

void layAlong(TextField& label, const Rect& slot) {
  label.setRotation(90);
  // Turned, it reaches to the left of where it stood: its middle is set on the slot's.
  const Rect turned = label.bounds();
  label.setPosition(label.x() + slot.x + slot.width / 2 - (turned.x + turned.width / 2),
                    label.y() + slot.y + slot.height / 2 - (turned.y + turned.height / 2));
}

TextFormat getFormat(double size, bool isBolder, std::string font) {
  return {.size = size, .bold = isBolder, .font = std::move(font)};
}

Ref<TextField> initTextField(double x, double y, std::string html, uint32_t color, double size, bool isBolder) {
  return label({x, y}, std::move(html), {.color = color, .size = size, .bold = isBolder});
}

Ref<TextField> initTextField3D(double x, double y, std::string text, uint32_t color, double size, bool isBolder,
                               Size box) {
  auto field = make<TextField>(TextFormat{.size = size, .color = color, .bold = isBolder});
  field->setPosition(x, y);
  field->setSize(box.width, box.height);
  field->setText(std::move(text));
  return field;
}

Ref<Bitmap> initBmpTextField(double x, double y, std::string html, uint32_t color, double size, bool isBolder,
                             std::optional<Filter> filter, double width) {
  const auto field = label({}, std::move(html), {.color = color, .size = size, .bold = isBolder, .width = width});
  if (filter) field->setFilter(*filter);
  const double textHeight = field->text().empty() ? 0 : field->textHeight();
  const auto pixels = make<BitmapData>(static_cast<int>(std::ceil(field->textWidth())) + kPictureMargin,
                                       static_cast<int>(std::ceil(textHeight)) + kPictureMargin);
  pixels->draw(field);
  pixels->setSource(TextPicture::nameOf(*field));
  auto picture = make<Bitmap>(pixels);
  picture->setPosition(x, y);
  return picture;
}

}  // namespace RTextField
