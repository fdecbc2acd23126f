/*
 * Draws one row from an inner art's table entry, its icon, type name and level side by side, and
 * closes with the record's position.
 */
#include "view/scene/rescuegirls/drunkery/ItemXinfa.h"

#include "core/Lan.h"
#include "model/tb/skill/XinfaTb.h"
#include "platform/data/Strings.h"
#include "ui/icon/ItemXinfaTbBox.h"

namespace rescuegirls {
namespace {

constexpr uint32_t kLevelText = 21069;
constexpr int kIconSize = 5;

}  // namespace

void ItemXinfa::update(const Ref<VoXinfa>& record) {
  info_ = record;
  // The record is kept before this check, so info() and upPos() follow it even when nothing is
  // drawn.
  if (!record || !record->xinfaTb) return;
  const auto box = icon_->add<ItemXinfaTbBox>(record->xinfaTb, 0, 0, kIconSize);
  box->openTips();
  addLabel({kTextX, 24}, escapeHtml(record->xinfaTb->type_name),
           {.color = 0xFF4105, .size = 24, .bold = true, .width = kNameWidth});
  const auto level = addLabel({kTextX, 66}, Lan::t(kLevelText, record->xinfaTb->xinfa_level), {.color = 0xFFF1D4});
  addPicture({kTextX + level->width() + 10, 62}, sheet_, "msg/tuijian");
  finish(record->upPos);
}

}  // namespace rescuegirls
