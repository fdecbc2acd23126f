/*
 * Makes the standard texts and lines of tips and stacks objects downwards. The two public sorts
 * share one helper and differ only in how they measure a text field.
 */
#include "ui/tips/TipsElementsTools.h"

#include "model/tb/item/MatterTb.h"
#include "ui/tips/RTipsData.h"

namespace {

void stack(const std::vector<Ref<DisplayObject>>& objects, bool autoY, bool byTextHeight) {
  if (objects.empty()) return;
  // Without autoY the first object keeps its place: at y 10, with heights 20 and 30, it puts the
  // second at 30 and the third at 60.
  double y = autoY ? 0 : objects.front()->y();
  for (const auto& object : objects) {
    object->setY(y);
    const auto text = object.as<TextField>();
    y += text && byTextHeight ? text->textHeight() : object->height();
  }
}

}  // namespace

namespace TipsElementsTools {

Ref<TextField> getTitleTxt(std::string html, double size) {
  return RTextField::label({}, std::move(html), {.color = RTipsData::COLOR_TXT_YELLOW, .size = size});
}

Ref<TextField> getWhiteTxt(std::string html, double size, double width) {
  return RTextField::label(
      {}, std::move(html),
      {.color = RTipsData::COLOR_TXT_WHITE, .size = size, .width = width > 0 ? width : ELEMENTS_WIDTH, .wrap = true});
}

Ref<TipsLine> getTipsLine(double x, double y, double width) { return make<TipsLine>(x, y, width); }

void sortObjectY(const std::vector<Ref<DisplayObject>>& objects, bool autoY) { stack(objects, autoY, false); }

void sortTxtY(const std::vector<Ref<DisplayObject>>& objects, bool autoY) { stack(objects, autoY, true); }

// For types 1 to 3, a positive re_effect_a is also the number of sockets that ItemTipParts draws.
bool equipHasGemInfo(const MatterTb& item) { return item.re_effect_a > 0 && item.type >= 1 && item.type <= 3; }

}  // namespace TipsElementsTools
