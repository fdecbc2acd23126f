/*
 * Lays parts out downwards with one running offset, which the stacking methods advance by the
 * height of what they add. A name beside the icon is the exception: it is placed freely and only
 * pushes the offset down if it reaches lower.
 */
#include "ui/tips/TipsColumn.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <string_view>

#include "model/rtools/Markup.h"
#include "ui/icon/ItemDropBox.h"

namespace {

// Wide enough that a word measured in it stands on one line.
constexpr double kMeasureRoom = 1000;

}  // namespace

void TipsColumn::clear() {
  disposeChildren();
  // Without this the next filling would start below the room of the disposed parts.
  nextY_ = 0;
}

Ref<TextField> TipsColumn::stackTight(Ref<TextField> text) {
  // Advances by the text's own height rather than the field's, which closes the gap to the next
  // part.
  nextY_ += addChild(text, {text->x(), nextY_})->textHeight();
  return text;
}

Ref<TextField> TipsColumn::stackText(std::string html, uint32_t color, double indent) {
  return stack(
      RTextField::label({indent, 0}, std::move(html), {.color = color, .width = columnWidth_ - indent, .wrap = true}));
}

Ref<TextField> TipsColumn::stackTitle(std::string html) {
  return stack(RTextField::label(
      {}, std::move(html), {.color = RTipsData::COLOR_TXT_YELLOW, .size = 24, .width = columnWidth_, .wrap = true}));
}

Ref<RSprite> TipsColumn::stackHolder(Size size) {
  const auto holder = make<RSprite>();
  // The transparent fill gives the holder its height, which `stack` reads at once.
  holder->graphics().fillRect({0, 0, size.width, size.height}, 0, 0);
  return stack(holder);
}

double TipsColumn::nameSize(const std::string& html, double room) {
  // The field keeps a gutter on both sides, so a line has less than the room.
  const double lineRoom = room - 2 * TextField::kGutter;
  const auto word = make<TextField>(TextFormat{.size = kNameSize});
  word->setWidth(kMeasureRoom);
  // Tries 24, 23 and so on down to 17; if a word is still too wide there, 16 is returned
  // unmeasured.
  for (double size = kNameSize; size > kSmallestName; --size) {
    word->setFontSize(size);
    double widest = 0;
    for (const auto part : std::views::split(std::string_view(html), ' ')) {
      word->setHtml(std::string(std::string_view(part.begin(), part.end())));
      widest = std::max(widest, word->textWidth());
    }
    if (widest <= lineRoom) return size;
  }
  return kSmallestName;
}

Ref<TextField> TipsColumn::addName(std::string html, uint32_t color) {
  // A column 300 wide leaves 300 - 80 - 67 = 153 for the name.
  const double room = columnWidth_ - kBesideIcon.x - kCloseButtonRoom;
  const double size = nameSize(html, room);
  const auto name = addLabel(kBesideIcon, std::move(html), {.color = color, .size = size, .width = room, .wrap = true});
  // The icon is already stacked: if it ends at 60 and the name wraps to 90, the next part starts
  // at 90.
  nextY_ = std::max(nextY_, name->textHeight());
  return name;
}

void TipsColumn::stackSummary(std::string icon, std::string name, uint32_t color, const std::string& description) {
  // Stacked before the name, since the name does not advance the offset by itself.
  const double iconHeight = stack(make<ItemDropBox>(std::move(icon), 0, 0, kIconSizeClass))->height();
  // Alone beside the icon, a name at its top left a line's room empty under it: it stands on the icon's middle.
  const auto shown = addName(std::move(name), color);
  const double lines = shown->textHeight();
  // An icon 64 high and a name 30 high give 17, less the gutter above the text. A name as tall as
  // the icon or taller stays at the top.
  if (lines < iconHeight) shown->setY(std::floor((iconHeight - lines) / 2 - TextField::kGutter));
  stackLine();
  stackText(RTools::changeToHtmlTxt(description));
}
