#include "ui/tips/TipsColumn.h"

#include <algorithm>

#include "model/rtools/Markup.h"
#include "ui/icon/ItemDropBox.h"

void TipsColumn::clear() {
  disposeChildren();
  nextY_ = 0;
}

Ref<TextField> TipsColumn::stackTight(Ref<TextField> text) {
  nextY_ += addChild(text, {text->x(), nextY_})->textHeight();
  return text;
}

Ref<TextField> TipsColumn::stackText(std::string html, uint32_t color, double indent) {
  return stack(
      RTextField::label({indent, 0}, std::move(html), {.color = color, .width = columnWidth_ - indent, .wrap = true}));
}

Ref<RSprite> TipsColumn::stackHolder(Size size) {
  const auto holder = make<RSprite>();
  holder->graphics().fillRect({0, 0, size.width, size.height}, 0, 0);
  return stack(holder);
}

Ref<TextField> TipsColumn::addName(std::string html, uint32_t color) {
  const auto name = addLabel(kBesideIcon, std::move(html),
                             {.color = color, .width = columnWidth_ - kBesideIcon.x - kCloseButtonRoom, .wrap = true});
  nextY_ = std::max(nextY_, name->textHeight());
  return name;
}

void TipsColumn::stackSummary(std::string icon, std::string name, uint32_t color, const std::string& description) {
  stack(make<ItemDropBox>(std::move(icon), 0, 0, kIconSizeClass));
  addName(std::move(name), color);
  stackLine();
  stackText(RTools::changeToHtmlTxt(description));
}
