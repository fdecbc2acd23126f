/*
 * Lets the player choose how much of one stack to feed and previews the progress that would
 * result. The chooser is given the preview to call, the sure button hands the chosen amount to the
 * caller's callback, and either button closes the dialog. The tutorial bubble is hidden from the
 * constructor until dispose().
 */
#include "view/ui/forge/synthesis/ContinueForgingAlert.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "platform/data/Numbers.h"
#include "ui/alert/CountDialog.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/chooser/LfRtCancelOk.h"
#include "ui/chooser/LfRtSeletPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/guide/GuideManager.h"

namespace {

constexpr uint32_t kProgressNow = 42009, kProgressAfter = 42010;
constexpr int kWidth = 640, kHeight = 340;
constexpr Point kChooser{10, 70};
constexpr Point kNow{40, 190};
constexpr Point kArrow{292, 184};
constexpr Point kAfter{360, 190};

std::string percentText(double percent) { return formatNumber(roundPercent(percent)) + "%"; }

}  // namespace

ContinueForgingAlert::ContinueForgingAlert(const InfoSynthesisItem& blueprint, const InfoSynthesisFragments& stack,
                                           std::function<void(int)> onSure)
    : RSprite(true) {
  const LabelStyle style{.color = ColorManager::TXT_COLOR_BLACK, .width = 240, .align = TextAlign::Center};
  addLabel(kNow, Lan::t(kProgressNow, percentText(blueprint.progress)), style);
  addImage(kArrow, "assets/images/img/img_arrow_right.png");
  // Holds copies of the label, progress and effect, because it runs after the constructor's
  // references may have ended. Progress 40 and effect 2.5 show 50% for a count of 4.
  const auto preview = [label = addLabel(kAfter, "", style), now = blueprint.progress, effect = stack.effect](
                           double count) { label->setHtml(Lan::t(kProgressAfter, percentText(now + effect * count))); };
  // The label starts empty, so it is filled here for one fragment.
  preview(1);

  const auto chooser = addAt<LfRtSeletPanel>(kChooser, 1, blueprint.mostToFeed(stack), preview);
  chooser->updateImgTipsURL("assets/images/img/youhua/comMax_num.png");
  // Input goes off first, so that a second tap cannot confirm again. The dialog is held weakly and
  // may already be gone.
  const auto close = [this] {
    setMouseEvent(false, InputOff::kHeld);
    if (dialog_) dialog_->close();
  };
  const auto confirm = [=] {
    onSure(toInt(chooser->num_curr()));
    close();
  };
  add<LfRtCancelOk>(kWidth, kHeight, confirm, close);
  dialog_ = PAlertPanel::showMyPanel("shop_buy_alert", this, kWidth, kHeight, {.title = CountDialog::kUseItemsTitle});
  // The dialog lies over the craft button, and would show the tutorial's bubble that bids to add the shards half
  // under it: the bubble waits until the amount is chosen or the dialog put away.
  GuideManager::getInstance().hide(true);
}

void ContinueForgingAlert::dispose() {
  // Undoes the hide(true) of the constructor.
  GuideManager::getInstance().hide(false);
  RSprite::dispose();
}
