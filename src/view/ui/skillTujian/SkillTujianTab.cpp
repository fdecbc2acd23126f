/*
 * Draws a tab from its number and its selected state, redrawing when either changes, and clears
 * the picture when there is no data or no sheet.
 */
#include "view/ui/skillTujian/SkillTujianTab.h"

#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/skillTujian/SkillTujian.h"

SkillTujianTab::SkillTujianTab() {
  face_ = add<Bitmap>();
  graphics().fillRect({0, 0, 140, 60}, 0x000000, 0);  // The whole tab takes the tap.
  setMouseClick(true);
  setOpenDrag(false);
}

void SkillTujianTab::showData() {
  const auto& sheet = SkillTujian::bigImages();
  if (isNull() || !sheet) return face_->setBitmapData(nullptr);
  // Tab 3 shows "tab_3_2" while selected and "tab_3_1" otherwise.
  face_->setBitmapData(sheet->getBitmapData(concat("tab_", data(), select() ? "_2" : "_1")));
}
