/*
 * Layers a background, a masked bust and a frame, and adds the name and level plates above them
 * when first shown. The update methods all come down to two steps: updateBorderColor picks the
 * pair of quality pictures, and showBust swaps the bust, hiding it until the loader's callback
 * fades it in. Only updateTb sets the plates as well; the others leave them as they stand.
 */
#include "ui/icon/head/NpcColorBox.h"

#include <algorithm>

#include "core/rtools/Colors.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "ui/icon/FadeIn.h"
#include "ui/icon/head/HeadPlates.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr double kBigRadius = 58, kSmallRadius = 42;
constexpr double kBigScale = 0.4, kSmallScale = 0.3;
constexpr double kHeadroom = 30;
constexpr int kLowestColor = 2, kHighestColor = 6;
constexpr int kLevelStyle = 0;

}  // namespace

NpcColorBox::NpcColorBox(int npcId, bool big, bool mouseEnabled)
    : RSprite(mouseEnabled),
      big_(big),
      background_(add<CSpriteImageCache>()),
      bust_(add<PSwfBitmap>("", 0, 0, [this] { fade_ = fadeIn(*bust_); })),
      frame_(add<CSpriteImageCache>()) {
  const double radius = big ? kBigRadius : kSmallRadius;
  // The mask joins a rectangle over the upper half to the full circle, so the bust may rise 30
  // above the frame while its lower half stays inside the round. For the big card the rectangle
  // runs from y -30 to 58.
  const auto clip = add<Shape>(Rect(0, -kHeadroom, 2 * radius, radius + kHeadroom));
  clip->graphics().beginFill(0).drawCircle(radius, radius, radius).endFill();
  bust_->setScale(big ? kBigScale : kSmallScale);
  bust_->setMask(clip);
  if (npcId >= 1) update(npcId);
}

void NpcColorBox::update(int npcId) {
  const auto npc = getTb<NPCTb>(npcId);
  if (!npc) return;
  updateBorderColor(npc->colors);
  showBust(npc->busts());
}

void NpcColorBox::updateTb(Arg<const NPCTb> npc, bool isShowName, bool isShowLevel) {
  if (!npc) return;
  updateBorderColor(npc->colors);
  showBust(npc->busts());
  showName(isShowName, npc->name(), npc->colors);
  showLevel(isShowLevel, npc->level);
}

void NpcColorBox::updateBy(const std::string& iconId, int level) {
  updateBorderColor(RTools::getLevelGrade(level));
  updateIconID(iconId);
}

void NpcColorBox::updateBorderColor(int color) {
  // A colour above the range falls to the lowest too, not to the highest: 7 gives 2.
  if (color < kLowestColor || color > kHighestColor) color = kLowestColor;
  const std::string stem = concat("assets/images/img/", big_ ? "bg_npc_big/" : "", "npc_bg_", color);
  background_->update(stem + ".png");
  // The frame's name repeats the colour: 3 gives npc_bg_3.png behind the bust and npc_bg_33.png
  // before it.
  frame_->update(concat(stem, color, ".png"));
}

void NpcColorBox::updateIconID(const std::string& iconId) {
  showBust(concat("assets/images/npc/busts/", iconId, ".png"));
}

void NpcColorBox::showLevel(bool show, int level, double offsetY) {
  // Hiding a plate that was never made makes none.
  if (!level_ && !show) return;
  if (!level_) level_ = add<LevelPlate>(kLevelStyle);
  level_->setLevel(level);
  level_->setVisible(show);
  level_->setY(LevelPlate::kY + offsetY);
}

void NpcColorBox::showName(bool show, const std::string& name, int color) {
  if (!name_ && !show) return;
  if (!name_) name_ = add<NamePlate>();
  name_->setVisible(show);
  // The first character is dropped and the rest read as hexadecimal; text that does not parse
  // gives black.
  const std::string htmlColor = RTools::getHTMLColor_2(std::max(color, kLowestColor));
  name_->setText(name, parseLeadingInt(htmlColor.substr(1), 16).value_or(0));
}

void NpcColorBox::showBust(std::string path) {
  // A fade still running for the former bust would raise the alpha again before the new picture is
  // in.
  fade_.cancel();
  bust_->setAlpha(0);
  bust_->update(std::move(path));
}
