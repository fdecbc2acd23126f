/*
 * Shows a line of text with an arrow that slides out and back on a timer; a tap opens the linked
 * screen. The type picks text, screen and the feature that has to be open for the line to show.
 */
#include "view/ui/celebrity/BtnPanel.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/rtools/Lookups.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

struct Kind {
  uint32_t text;
  const char* key;
  int feature;  // 0: always shown.
};
// Ordered by type: type 1 is the first row, type 5 the last.
constexpr Kind kKinds[] = {{22000, "yunyou", 1007},
                           {22001, "feeder", 1056},
                           {22002, "changdang", 0},
                           {22003, "newchuangdang", 0},
                           {22004, "recruit", 1401}};
constexpr auto kMoveEvery = 300ms;
constexpr Duration kSlide = 0.5s;
constexpr double kBeyond = 30;

}  // namespace

BtnPanel::BtnPanel(int type, double x, double y, Action callBack) : RSprite(true) {
  setPosition(x, y);
  // Types out of range take the nearest row: 0 gives the first, 9 the fifth.
  const Kind& kind = kKinds[std::clamp(type, 1, 5) - 1];
  setVisible(kind.feature == 0 || RTools::systemModeIsOpen(kind.feature));
  const auto text = addLabel({}, Lan::t(kind.text, "#ff6204"), {.color = 0xE60000, .size = 30});
  // Measured, because the length of the text depends on the language.
  const double end = text->textWidth() + 10;
  arrow_ = addImage({end, -10}, "assets/images/img/img_arrow_right");
  // Odd ticks send the arrow 30 pixels out, even ones bring it back.
  moves_ = every(kMoveEvery, [this, end] { tween(arrow_, kSlide, {.x = ++count_ % 2 == 0 ? end : end + kBeyond}); });
  on(Mouse::kClick, [key = std::string(kind.key), callBack = std::move(callBack)] {
    Screens::open(key);
    if (callBack) callBack();
  });
}

void BtnPanel::dispose() {
  // The timer's action uses the arrow, so it stops before the arrow goes.
  moves_.cancel();
  RSprite::dispose();
  arrow_ = nullptr;
}
