/*
 * Gives its dialogs a shared way to show themselves in a panel, to close it, and to fill the place
 * of an empty list. A derived constructor adds its content first and then calls open.
 */
#include "view/ui/xiakeTeji/TraitDialog.h"

#include "core/scene/Screens.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"

namespace {
constexpr double kHintGap = 40;
}

TraitDialog::TraitDialog(Ref<CBigImages> sheet) : RSprite(true), sheet_(std::move(sheet)) {}

TraitDialog::~TraitDialog() = default;

void TraitDialog::open(const std::string& type, Size size, const std::string& title) {
  const auto dialog = PAlertPanel::showSimplePanel(type, this, size.width, size.height);
  dialog->setTitle(sheet_->getBitmap(title));
  dialog->autoShow();
  // Held weakly, since the panel owns this object and a strong reference back would keep both
  // alive.
  dialog_ = dialog;
}

void TraitDialog::closeDialog() {
  if (dialog_) dialog_->close();
}

void TraitDialog::addNoHeroHint(Point middle) {
  // With the middle at y = 306 the hint is centered at 266 and the button at 346.
  addPicture({}, sheet_, "hint_no_hero")->centerOn({middle.x, middle.y - kHintGap});
  add<PBmpButton>(sheet_, "btn_go_recruit", [] { Screens::closePanel(); })->centerOn({middle.x, middle.y + kHintGap});
}
