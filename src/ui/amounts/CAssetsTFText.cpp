#include "ui/amounts/CAssetsTFText.h"

#include <algorithm>
#include <cmath>

#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/loaders/CSpriteImageCache.h"

namespace {

// Each stands for the resource whose type key is "type_" and the word.
constexpr std::string_view kTokenWords[] = {
    "gold",         "silver",      "credit",        "social",        "wuhun",      "physical",  "miling",
    "xiahun_green", "xiahun_blue", "xiahun_purple", "xiahun_orange", "xiahun_red", "honor",     "shoudan",
    "xihunfu",      "yufengjiang", "yiqi",          "xuantie",       "xique",      "huoyueling"};
constexpr int kIconSize = 35;
// Two blanks an em wide, together as wide as the icon that stands in them: three of 20 left a wide hole after the
// icon, so that "Costs 20000 (coin)   per run." read as two pieces.
constexpr char kGap[] = "<font size='18'>\u3000\u3000</font>";

}  // namespace

CAssetsTFText::CAssetsTFText(std::string text, double x, double y, uint32_t color, double size, bool bold)
    : CAssetsTFText(std::move(text), {.color = color, .size = size, .bold = bold}) {
  setPosition(x, y);
}

CAssetsTFText::CAssetsTFText(std::string text, const LabelStyle& style)
    : field_(addLabel({}, "", style)), icons_(add<RSprite>()) {
  setText(std::move(text));
}

void CAssetsTFText::update(std::string text, uint32_t color, double size, bool bold) {
  field_->setColor(color);
  field_->setFontSize(size);
  field_->setBold(bold);
  setText(std::move(text));
}

void CAssetsTFText::setText(std::string text) {
  text_ = std::move(text);
  icons_->disposeChildren();
  field_->setHtml(text_);
  placeIcons();
}

void CAssetsTFText::placeIcons() {
  std::vector<std::pair<int, std::string>> gaps;  // The index of each gap's first character, and its type key.
  for (;;) {
    const std::string plain = field_->text();
    const size_t open = plain.find('{');
    const size_t close = plain.find('}', open);
    if (close == std::string::npos) break;
    const std::string word = plain.substr(open + 1, close - open - 1);
    const std::string group = concat("{", word, "}");
    const bool isToken = std::find(std::begin(kTokenWords), std::end(kTokenWords), word) != std::end(kTokenWords);
    const std::string html = field_->html();
    if (!::contains(html, group)) break;  // Tags or entities lie inside the group.
    field_->setHtml(replaceFirst(html, group, isToken ? kGap : ""));
    if (!isToken) break;
    gaps.emplace_back(utf16Length(plain.substr(0, open)), "type_" + word);
  }

  // Measured last, when all gaps are in and the lines break where they will stay.
  const Point lift{0, std::floor((field_->format().size - kIconSize) / 2)};
  for (const auto& [index, type] : gaps) {
    // A gap that the fit rule cut away, with what follows it, shows no icon.
    const Rect gap = field_->charBounds(index);
    if (gap.height <= 0) continue;
    icons_->addAt<CSpriteImageCache>(field_->position() + gap.topLeft() + lift, UserDataManager::getSingleIcon(type));
  }
}
