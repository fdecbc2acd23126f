#include "view/ui/sendFlowers/QuickBtn.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "platform/display/Graphics.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr double kShade = 0.8;
constexpr double kLinePitch = 90;
constexpr uint32_t kLineColor = 0xFF8778;
constexpr double kTextInset = 20;
constexpr double kCloseGap = 10, kCloseSize = 76;  // The close button's picture may still be loading.

}  // namespace

QuickBtn::QuickBtn(Point origin, Ref<CBigImages> sheet, std::function<void(const std::string&)> onChoose)
    : RSprite(true) {
  graphics().fillRect({origin.x, origin.y, double(GameManager::stageWidth), double(GameManager::stageHeight)}, 0,
                      kShade);
  const double lineWidth = sheet->getBitmapData("quickBg_1")->width();
  const Point first = origin + Point((GameManager::stageWidth - lineWidth) / 2,
                                     (GameManager::stageHeight - kLinePitch * kBlessings) / 2);
  for (int i = 0; i < kBlessings; ++i) {
    const std::string text = Lan::t(kFirstBlessing + i);
    const Point at = first + Point(0, i * kLinePitch);
    const auto line = addAt<PBmpButton>(at, sheet, "quickBg_", [this, text, onChoose] {
      onChoose(text);
      dispose();
    });
    // The blessing is the line's caption, laid on it as its own.
    const double lineHeight = line->height();
    const auto label = line->addLabel(
        {kTextInset, 0}, text,
        {.color = kLineColor, .width = lineWidth - 2 * kTextInset, .align = TextAlign::Center, .wrap = true});
    label->setY((lineHeight - label->textHeight()) / 2);
    label->setMouseEnabled(false);
  }
  // Beside the first line: above it, on a short screen, it lay over the close button of the dialog beneath.
  const auto close = addAt<PSwfLoaderButton>(
      first + Point(lineWidth + kCloseGap, 0),
      StatePaths{"assets/images/button/btn_close1_up", "assets/images/button/btn_close2_up", ""},
      [this] { dispose(); });
  close->setY(first.y + std::floor((sheet->getBitmapData("quickBg_1")->height() - kCloseSize) / 2));
}
