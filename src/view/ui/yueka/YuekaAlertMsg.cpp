/*
 * Loads the title picture, then lays out text and button and opens above the other dialogs.
 * Constructing it is enough: the loader's callback holds a reference until `open` passes the
 * window to its dialog. The sheet is taken at construction, because the button needs it only
 * later, when the month card window may have dropped its own.
 */
#include "view/ui/yueka/YuekaAlertMsg.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "platform/display/Bitmap.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/ui/yueka/Yueka.h"

namespace {

constexpr char kTitle[] = "assets/images/img/title_tishi.png";
constexpr int kWidth = 600, kHeight = 360;
constexpr double kTextWidth = 400;
constexpr Point kTextAt{100, 70};
constexpr double kButtonBelowText = 40;
constexpr uint32_t kBeforeClaim = 13027, kAfterLastDay = 13028;

}  // namespace

YuekaAlertMsg::YuekaAlertMsg(int kind, Action onActivate)
    : RSprite(true), kind_(kind), onActivate_(std::move(onActivate)), sheet_(Yueka::getInstance().bigImages()) {
  // Held by its loader until the dialog holds it.
  add<PSwfBitmap>(kTitle, 0, 0, [self = Ref<YuekaAlertMsg>(this)](PSwfBitmap& loaded) {
    const Ref<Bitmap> title = make<Bitmap>(loaded.bitmapData());
    loaded.dispose();
    self->open(title);
  });
}

void YuekaAlertMsg::open(const Ref<Bitmap>& title) {
  // Any kind other than `kNotActivated` gets the text for the last day.
  const auto text = addLabel(kTextAt, Lan::t(kind_ == kNotActivated ? kBeforeClaim : kAfterLastDay),
                             {.color = ColorManager::TXT_COLOR_BLACK,
                              .size = 24,
                              .width = kTextWidth,
                              .align = TextAlign::Center,
                              .wrap = true});
  // The text wraps, so its height is known only once it is laid out: a text that ends at 130 puts
  // the button at 170.
  const auto activate = addAt<PBmpButton>({0, text->bounds().bottom() + kButtonBelowText}, sheet_, "激活月卡0", [this] {
    if (onActivate_) onActivate_();
    // The dialog is looked up after the action, so one that is already gone is skipped.
    if (const auto dialog = dialog_.lock()) dialog->close();
  });
  activate->setX((kWidth - activate->width()) / 2);
  // Above the month card window, which stays open beneath it.
  const auto dialog = PAlertPanel::showForcePanel(this, kWidth, kHeight, {.close = true});
  dialog->setTitle(title);
  dialog_ = dialog;
}
