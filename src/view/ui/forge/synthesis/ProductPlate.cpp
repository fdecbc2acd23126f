/*
 * Draws a product's texts from top to bottom on the left plate. Each show() starts from clear(),
 * which removes everything and puts the two backgrounds back, so no text of the last product
 * remains. A running y hands the height used by the materials on to the level and description,
 * which therefore move down as the list grows.
 */
#include "view/ui/forge/synthesis/ProductPlate.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/tb/TbResourceManager.h"
#include "view/ui/forge/ForgeUI.h"

namespace {

constexpr uint32_t kLevelLabel = 22021, kNeedsLabel = 22035;
constexpr uint32_t kInk = ColorManager::TXT_COLOR_BLACK;
constexpr Point kNamePlate{40, 16};
constexpr double kLeft = 28, kTop = 74, kWidth = 340, kLine = 30;
constexpr double kNeedsX = 130, kNeedsWidth = 180;
// A material's name that one line could hold only below this size takes two lines of it.
constexpr double kTwoLineSize = 16;

}  // namespace

void ProductPlate::clear() {
  disposeChildren();
  addPicture({}, forgeSheet(), "synthesis/img_left_bg");
  addPicture(kNamePlate, forgeSheet(), "synthesis/img_wordName_bg");
}

void ProductPlate::show(const MatterTb& product, const std::string& descriptionHtml,
                        const std::vector<RecipeMaterial>& needs) {
  const auto nameOf = [](const MatterTb& item) {
    return RTools::textAddColor(item.name(), RTools::getHTMLColor(item.colors));
  };
  clear();
  addLabel(kNamePlate + Point(10, 6), nameOf(product),
           {.size = 26, .bold = true, .width = 295, .align = TextAlign::Center});

  double y = kTop;
  if (!needs.empty()) addLabel({kLeft, y}, Lan::t(kNeedsLabel), {.color = kInk, .size = 22, .width = kNeedsX - kLeft});
  for (const RecipeMaterial& need : needs) {
    const auto material = getTb<MatterTb>(need.id);
    // A material without a table row takes no line, so y stays as it is.
    if (!material) continue;
    const auto name =
        addLabel({kNeedsX, y}, nameOf(*material), {.size = 22, .width = kNeedsWidth, .twoLinesBelow = kTwoLineSize});
    addLabel({kLeft + kWidth, y}, concat(need.needed), {.color = kInk, .size = 22, .align = TextAlign::Right});
    // A name on two lines takes the room it needs below its row.
    y = name->numLines() > 1 ? std::max(y + kLine, name->y() + name->height()) : y + kLine;
  }
  // The needs label stands at kTop even if no material was found; this keeps the level below it,
  // at 104 or lower.
  if (!needs.empty()) y = std::max(y, kTop + kLine);

  addLabel({kLeft, y}, concat(Lan::t(kLevelLabel), product.need_user_npc_level), {.color = kInk, .size = 22});
  addPicture({kLeft, y + kLine + 6}, forgeSheet(), "synthesis/img_line");
  addLabel({kLeft, y + kLine + 18}, descriptionHtml, {.color = kInk, .size = 22, .width = kWidth, .wrap = true});
}
