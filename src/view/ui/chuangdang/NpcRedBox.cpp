/*
 * Draws a boss's bust between a background and an overlay, with a name plate and an optional level
 * on top. The pressed look is a second pair of layers that is shown or hidden, while the marked
 * look swaps the pictures of the first pair, so the two states can change independently.
 */
#include "view/ui/chuangdang/NpcRedBox.h"

#include "core/ColorManager.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "platform/text/TextField.h"
#include "ui/base/RFilter.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/head/RoundBust.h"
#include "ui/loaders/CImageCache.h"
#include "ui/loaders/CSpriteImageCache.h"

namespace {

constexpr Point kFrameCenter{118, 90};
constexpr Point kBustAt{1, -45};
constexpr double kBustScale = 0.65;
constexpr Point kNamePlateAt{20, 134};
constexpr double kNameWidth = 190;
constexpr Point kLevelAt{50, 170};
constexpr double kLevelDigitsX = 65;

std::string frame(const std::string& name) { return "assets/images/img/bigNpc/" + name + ".png"; }

}  // namespace

// The layers are stacked in the order in which they are added here. C++ initialises members in the
// order of their declaration in the class, so moving them there would restack the layers.
NpcRedBox::NpcRedBox(bool takesTouches)
    : RSprite(takesTouches),
      background_(add<CSpriteImageCache>()),
      pressedBackground_(add<CSpriteImageCache>(frame("bg_heroClickKilled"))),
      bust_(add<RoundBust>(kFrameCenter, kBustAt, kBustScale)),
      overlay_(add<CSpriteImageCache>()),
      pressedOverlay_(add<CSpriteImageCache>(frame("mask_heroClickKilled"))) {
  setMouseChildren(false, InputOff::kShowOnly);
  // The plate has the same position and width as the name label, which keeps the centred name in
  // its middle.
  addAt<CSpriteImageCache>(kNamePlateAt, "assets/images/img/bg_npc_big/bg_name.png",
                           [](CSpriteImageCache& plate) { plate.setWidth(kNameWidth); });
  name_ = addLabel(
      kNamePlateAt, "",
      {.color = ColorManager::TXT_COLOR_ORANGE, .bold = true, .width = kNameWidth, .align = TextAlign::Center});
  updataIsXLBM(false);
  showPressed(false);
}

void NpcRedBox::updateIConID(int iconId) { bust_->setIcon(iconId); }

void NpcRedBox::updateName(const std::string& name, int color) {
  name_->setHtml(
      RTools::textAddColor(name, color <= 1 ? ColorManager::HTML_COLOR_WHITE : RTools::getTFColorHtml(color)));
  name_->setFilter(color <= 1 ? RFilter::BORDER_BLACK : RFilter::BORDER_WHITE);
}

void NpcRedBox::showLevel(int level) {
  // The level picture and digits are made on the first call, so a box never given a level shows
  // neither; later calls only change the digits.
  if (level_) return level_->update(level);
  addChild(make<CImageCache>("assets/images/img/bg_npc_big/lv.png"), kLevelAt);
  level_ = addAt<CBmpNumEasy>(kLevelAt + Point(kLevelDigitsX, 0), level);
}

void NpcRedBox::updataIsXLBM(bool marked) {
  // Background and overlay must change together, as they are two halves of one frame around the
  // bust.
  background_->update(frame(marked ? "bg_heroKilled" : "bg_heroNoKilled"));
  overlay_->update(frame(marked ? "mask_heroKilled" : "mask_heroNoKilled"));
}

void NpcRedBox::showPressed(bool pressed) {
  // Each pressed layer lies over its normal one, which stays visible beneath, so releasing needs
  // no record of whether the boss is marked.
  pressedBackground_->setVisible(pressed);
  pressedOverlay_->setVisible(pressed);
}
