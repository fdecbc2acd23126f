/*
 * Draws a still card once, in the constructor: a half-size bust clipped to its window, and a name
 * fitted to the band across its foot. Both the entry and its celebrity record must be present,
 * since they are read without a check.
 */
#include "view/ui/celebrity/MingrenInfoBox.h"

#include "model/tb/hero/NPCTb.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/ui/celebrity/PavilionImages.h"

namespace {

constexpr Rect kBustWindow{0, 10, 155, 135};
constexpr Point kBandAt{0, 115};

}  // namespace

MingrenInfoBox::MingrenInfoBox(const Ref<InfoMingrenTeacher>& info) {
  addChild(PavilionImages::picture("mingren/img_mingren_bogBg_1"));
  const auto face = add<RSprite>();
  face->setClipRect(kBustWindow);
  face->add<PSwfBitmap>(info->npcTb->busts(), 0, kBustWindow.y)->setScale(0.5);
  const auto band = addChild(PavilionImages::picture("mingren/img_mingrenName_bg", kBandAt));
  addChild(PavilionImages::cardName(info->npcTb->name(), info->colors, band->bounds()));
}
