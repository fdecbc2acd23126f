/*
 * Draws a cell in three layers: the background, the glow and the glyph on top. While flashing, a
 * frame counter decides anew at every seventh frame whether the glow is lit; stopping cancels the
 * counter and unlights the cell. The mantra mark changes only the background, so it is independent
 * of the glow.
 */
#include "view/scene/voyage/shandao/ZhenyanItem.h"

#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/shandao/ShanDaoUI.h"

namespace {

constexpr char kPlain[] = "选中正常";
constexpr char kMantra[] = "选中";
constexpr char kGlow[] = "选中发光";
constexpr int kFramesPerChance = 7;
constexpr int kLightBelow = 5;  // Of a whole number from 1 to 10: four chances in ten.

}  // namespace

ZhenyanItem::ZhenyanItem(int cell) : cell_(cell) {
  setMouseEvent(false);
  const auto& sheet = ShanDaoUI::getInstance().bigImages();
  background_ = addPicture({}, sheet, kPlain);
  glow_ = addPicture({}, sheet, kGlow);
  glow_->setVisible(false);
  const auto glyph = addPicture({}, sheet, concat(cell));
  glyph->centerOn(background_->bounds().center());
}

void ZhenyanItem::flash(bool on) {
  if (!on) {
    flashing_.cancel();
    select(false);
    return;
  }
  frames_ = 0;
  flashing_ = onFrame([this] { countFrame(); });
}

void ZhenyanItem::countFrame() {
  if (++frames_ < kFramesPerChance) return;
  frames_ = 0;
  select(1 + Random::below(10) < kLightBelow);
}

void ZhenyanItem::select(bool lit) {
  // Besides saving work, this guards a disposed cell: dispose leaves lit_ false, so a later
  // select(false) returns before it touches the released glow_.
  if (lit == lit_) return;
  lit_ = lit;
  glow_->setVisible(lit);
}

void ZhenyanItem::zy(bool mantra) {
  mantra_ = mantra;
  background_->setBitmapData(ShanDaoUI::getInstance().bigImages()->getBitmapData(mantra ? kMantra : kPlain));
}

void ZhenyanItem::dispose() {
  flashing_.cancel();
  RSprite::dispose();
  background_.reset();
  glow_.reset();
  lit_ = false;
}
