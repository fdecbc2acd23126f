/*
 * Shows a hero's bust above a name plate. The constructor fixes the layout and hands the bust a
 * callback that fits its picture; later calls merely swap picture, colour and name.
 */
#include "view/scene/exchangeDizi/view/QixiaImageItem.h"

#include "core/rtools/Colors.h"
#include "model/tb/hero/NPCTb.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {
constexpr double kNameInset = 4;
}

QixiaImageItem::QixiaImageItem(const Ref<CBigImages>& sheet, double headHeight, double nameOffsetY) {
  bust_ = add<PSwfBitmap>("", 0, 0, [headHeight](PSwfBitmap& bust) {
    // Height comes first, then the same scale across, and the centring last as it needs the final
    // width. A picture of 200 by 400 fitted to 300 becomes 150 wide and sits at x 95.
    bust.setHeight(headHeight);
    bust.setScaleX(bust.scaleY());
    bust.setX((kSlot - bust.width()) / 2);
  });
  plate_ = addPicture({0, kSlot + nameOffsetY}, sheet, "info_bg");
  plate_->setX((kSlot - plate_->width()) / 2);
  plate_->setVisible(false);
  name_ = addLabel({0, plate_->y() + kNameInset}, "", {.bold = true, .width = kSlot, .align = TextAlign::Center});
}

void QixiaImageItem::show(const NPCTb& hero) {
  bust_->update(hero.icon_id.empty() ? "" : hero.busts());
  // A hero without an icon loses the plate but keeps the name.
  plate_->setVisible(!hero.icon_id.empty());
  name_->setColor(RTools::getTipsTFColor(hero.colors));
  name_->setHtml(hero.name());
}
