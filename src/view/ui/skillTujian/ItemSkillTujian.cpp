/*
 * Rebuilds the cell from its row whenever it renders: the icon, its frame from the atlas's sheet,
 * then the name in its quality colour beside it. An empty cell ends up with no children.
 */
#include "view/ui/skillTujian/ItemSkillTujian.h"

#include <algorithm>

#include "core/rtools/Colors.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/icon/ItemSkillTbBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/skillTujian/SkillTujian.h"

namespace {

constexpr int kIconStyle = 4;
constexpr Point kIconAt{20, 14};
constexpr double kNameX = 130;
constexpr double kNameWidth = 180;

}  // namespace

void ItemSkillTujian::dispose() {
  icon_.reset();
  BasicPageRender::dispose();
}

void ItemSkillTujian::render() {
  disposeChildren();
  icon_.reset();
  if (isNull()) return;
  const Ref<SkillMapTb>& row = data();
  icon_ = addChild(make<ItemSkillTbBox>(row->skillTb, kIconAt.x, kIconAt.y, kIconStyle));
  // A row without a skill record keeps the bare icon box and gets no name.
  if (!row->skillTb) return;
  if (const auto& sheet = SkillTujian::bigImages(); sheet && icon_->bgImg()) {
    const std::string frame = concat("icon_", row->colors);
    // Quality 3 asks for "icon_3"; a quality without a picture in the sheet falls back to
    // "icon_5".
    icon_->bgImg()->setBitmapData(sheet->getBitmapData(sheet->hasImg(frame) ? frame : "icon_5"));
  }
  // A name of the last column wraps short of the paper's edge, which its full width ran past.
  const double width = std::min(kNameWidth, kNamesRight - x() - kNameX);
  // A cell at x 620 leaves 876 - 620 - 130 = 126 for the name, while one at 310 gets the full 180.
  const auto name = addLabel({kNameX, 0}, escapeHtml(row->skillTb->name()),
                             {.color = 0xFFFFFF, .size = 22, .bold = true, .width = width, .wrap = true});
  name->setHtml(
      concat("<font color='", RTools::getHTMLColor(row->colors), "'>", escapeHtml(row->skillTb->name()), "</font>"));
  // The height is read after the text is set, since a wrapped name is taller.
  name->setY(kIconAt.y + (icon_->height() - name->height()) / 2);
}
