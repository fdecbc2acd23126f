/*
 * Lays out the parts common to the list's rows and passes a tap on the button to the handler. The
 * button has no pictures at first: a derived row fills in its content and then calls finish(),
 * which picks them by whether the item is worn.
 */
#include "view/scene/rescuegirls/drunkery/AdjustRow.h"

#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/rescuegirls/drunkery/ChangePanelAlert.h"

namespace rescuegirls {
namespace {

constexpr Point kIconFrame{14, 14}, kButton{320, 34}, kMark{360, 0};

}  // namespace

AdjustRow::AdjustRow(Arg<CBigImages> sheet, TapHandler onTap, bool hasMark)
    : RSprite(true), sheet_(sheet.get()), onTap_(std::move(onTap)) {
  // ChangePanelAlert::build() has to set both shared backgrounds before a row is made.
  add<Bitmap>(ChangePanelAlert::ITEM_BMD1);
  addPicture(kIconFrame, sheet_, "msg/iconBG");
  icon_ = addAt<RSprite>(kIconFrame, true);
  button_ = addAt<PBmpButton>(kButton, nullptr, "", [this] {
    if (onTap_) onTap_(*this, upPos());
  });
  button_->moveClickNum = Tap::kTravel;
  highlight_ = add<Bitmap>(ChangePanelAlert::ITEM_BMD2);
  // The highlight lies above the button and would otherwise catch its taps.
  highlight_->setMouseEnabled(false);
  highlight_->setVisible(false);
  if (hasMark) {
    mark_ = addPicture(kMark, sheet_, "msg/inTeam");
    mark_->setVisible(false);
  }
}

void AdjustRow::finish(int worn, bool enabled) {
  highlight_->setVisible(worn > 0);
  button_->updateBigImages(sheet_, worn > 0 ? "msg/btn_disboard_" : "msg/btn_replace_");
  // A worn item can be taken off whatever `enabled` says.
  button_->setEnabled(worn > 0 || enabled);
  if (mark_) mark_->setVisible(worn > 0);
}

}  // namespace rescuegirls
