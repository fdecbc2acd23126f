/*
 * Records the parts of a tip in the order of the calls and draws nothing. Positions are kept as
 * given; a `y` of 0 is resolved only when the panel builds the entry, against what was built
 * before it.
 */
#include "ui/tips/RTipsData.h"

void RTipsData::addTF(std::string html, double x, double y, uint32_t color, double size, bool multiline,
                      bool centered) {
  entries_.emplace_back(Text{std::move(html), {x, y}, color, size, multiline, centered});
}

void RTipsData::addParagraph(std::string html, uint32_t color) {
  // The 0 puts it below the content, so paragraphs added in turn stack by themselves.
  addTF(std::move(html), kMargin, 0, color, kTextSize, true);
}

void RTipsData::addHeading(std::string iconPath, std::string name, uint32_t color, Ref<MatterTb> item) {
  constexpr double kNameX = 90;
  // Icon and name both get a fixed y, so the name stays beside the icon instead of going below it.
  addItemIcon(std::move(iconPath), kMargin, kMargin, std::move(item));
  addTF(std::move(name), kNameX, kMargin, color, kTextSize, true);
}

void RTipsData::addLoaderBtn(Button button) { entries_.emplace_back(std::move(button)); }

void RTipsData::addBtnList(ButtonRow buttons) { entries_.emplace_back(std::move(buttons)); }

void RTipsData::addLine(double x, double y) { entries_.emplace_back(Line{{x, y}}); }

void RTipsData::addImg(std::string path, double x, double y) {
  entries_.emplace_back(Picture{std::move(path), {x, y}});
}

void RTipsData::addItemIcon(std::string path, double x, double y, Ref<MatterTb> item) {
  entries_.emplace_back(ItemIcon{std::move(path), {x, y}, std::move(item)});
}

void RTipsData::addDisplayobject(Ref<DisplayObject> object, double x, double y) {
  entries_.emplace_back(Display{std::move(object), {x, y}});
}
