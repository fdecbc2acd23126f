/*
 * Assembles the battle's dialogs from pictures of the sheet that the running AllianceBattleScene
 * holds. A caller fills a content sprite with addPlateText() or addScroll(), then hands it to
 * confirm() or scrollDialog(), which wraps it in a PAlertPanel. Both return the panel, so the
 * caller can go on working with it.
 */
#include "view/scene/allianceBattle/alert/ABAlertParts.h"

#include "platform/text/TextField.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"

namespace ABAlertParts {
namespace {

constexpr Point kPlateAt{45, 118}, kPlateTextMargin{20, 14};
constexpr Point kScrollPlateAt{48, 52};
const LabelStyle kPlateStyle{.color = 0x530E06, .size = 22, .align = TextAlign::Center, .wrap = true};

}  // namespace

Ref<CBigImages> sheet() { return AllianceBattleScene::getInstance().bigImages(); }

// The label is as wide as the plate less 20 pixels on each side. Under a hint its top stays at 118
// + 14 = 132. Without one, a text 50 high on a plate 150 high moves to 118 + 50 = 168; a text too
// tall to centre keeps the 14 pixel margin.
Ref<TextField> addPlateText(RSprite& content, const std::string& html, bool belowHint) {
  const auto plate = content.addPicture(kPlateAt, sheet(), "alert/字BG");
  LabelStyle style = kPlateStyle;
  style.width = plate->width() - 2 * kPlateTextMargin.x;
  const auto text = content.addLabel(kPlateAt + kPlateTextMargin, html, style);
  // Without a hint the text stands in the middle of its plate.
  if (!belowHint) text->setY(kPlateAt.y + std::max(kPlateTextMargin.y, (plate->height() - text->textHeight()) / 2));
  return text;
}

Ref<PAlertPanel> confirm(const std::string& kind, const std::string& folder, Ref<RSprite> content,
                         AlertOptions options) {
  // The open flag is taken out of the options, so that the panel is created closed and opens only
  // once its title is set.
  const bool open = std::exchange(options.open, false);
  const auto dialog = PAlertPanel::showMyPanel(kind, std::move(content), kConfirmWidth, kConfirmHeight, options);
  dialog->setTitle(make<Bitmap>(sheet()->getBitmapData(folder + "弹框头部")));
  if (open) dialog->autoShow();
  return dialog;
}

void addScroll(RSprite& content) {
  content.addPicture({}, sheet(), "alert/卷轴背景");
  content.addPicture(kScrollPlateAt, sheet(), "alert/卷轴字BG");
}

Ref<PAlertPanel> scrollDialog(Ref<RSprite> content) {
  const auto dialog = PAlertPanel::showMyPanel(kResultKind, std::move(content), kScrollWidth, kScrollHeight,
                                               {.close = false, .open = false});
  dialog->hideFrame();
  return dialog;
}

}  // namespace ABAlertParts
